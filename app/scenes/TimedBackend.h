#pragma once
#include <chrono>
#include <memory>

#include "engine/render/RenderBackend.h"

// Passes every call to a real backend and adds up the time spent in it: with a software GL,
// most of a frame is the driver working on the calling thread, not the engine.
class TimedBackend : public engine::RenderBackend {
  public:
    explicit TimedBackend(std::unique_ptr<engine::RenderBackend> inner)
        : inner_(std::move(inner)) {}

    // Milliseconds spent in the backend since the last call.
    double TakeMilliseconds() {
        double ms = std::chrono::duration<double, std::milli>(spent_).count();
        spent_ = {};
        return ms;
    }

    void BeginFrame(int width, int height) override {
        Time([&] { inner_->BeginFrame(width, height); });
    }
    void UploadTexture(int id, const engine::Image& image, bool smooth) override {
        Time([&] { inner_->UploadTexture(id, image, smooth); });
    }
    void BeginPass(const engine::PassInfo& pass) override {
        Time([&] { inner_->BeginPass(pass); });
    }
    void DrawMeshes(std::span<const engine::InstanceData> instances,
                    std::span<const engine::MeshBatch> batches) override {
        Time([&] { inner_->DrawMeshes(instances, batches); });
    }
    void DrawList(const engine::DrawList2D& list) override {
        Time([&] { inner_->DrawList(list); });
    }
    void BeginOverlay() override {
        Time([&] { inner_->BeginOverlay(); });
    }
    void EndFrame() override {
        Time([&] { inner_->EndFrame(); });
    }
    bool ReadFrame(engine::Image& out) override { return inner_->ReadFrame(out); }

  private:
    template <typename Call>
    void Time(Call call) {
        auto began = std::chrono::steady_clock::now();
        call();
        spent_ += std::chrono::steady_clock::now() - began;
    }

    std::unique_ptr<engine::RenderBackend> inner_;
    std::chrono::steady_clock::duration spent_{};
};
