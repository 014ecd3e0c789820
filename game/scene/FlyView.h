/*
 * Joins a FlyInfo to the nodes of one flyway. The info calls the countdown and speed methods
 * through callbacks, while the getters lend out nodes as spots for planes and workers. Those nodes
 * are null until SetData has run and again after Clear, so callers have to test them.
 */
#pragma once
#include "scene/LineView.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
class FlyInfo;

// The view of a take-off flyway: the catapult and its countdown, the demand sign of the waiting
// plane, the gain shown at take-off, and the spots planes and workers go to.
class FlyView : public LineView {
  public:
    // Used for opening and closing the sign alike.
    static constexpr float SIGN_SECONDS = 0.1f;

    FlyView() : LineView("flyway") {}

    void SetData(engine::Node* itemGO, LineInfo* info) override;
    void Clear() override;

    void StopWorld(bool isStop);
    void RefreshAnim(float mul);
    engine::Node* GetPlaneRoot() const { return planeRoot; }
    // Passed on to the info; the view keeps no flag of its own.
    void SetUse(bool enable);
    engine::Node* GetWaitPoint() const { return waitPoint; }
    // With enable false the two counts are ignored and the sign shrinks away.
    void SetWant(int oilWant, int missileWant, bool enable);
    engine::Node* GetSubmitPoint() const { return submitPoint; }
    void RefreshWantUI(int oilLeft, int missileLeft);
    engine::Node* GetReadyPoint() const { return readyPoint; }
    void SetGain(double gain);
    void StartCount();
    void RefreshCount(float percent);
    void CountFinish();

  private:
    // One line of the demand sign; its pointers stay null until BindRow fills them.
    struct WantRow {
        engine::Node* row = nullptr;
        engine::ui::Text* num = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::Node* check = nullptr;
    };
    FlyInfo* Fly() const;
    void BindRow(WantRow& row, engine::Node* node);
    void ShowRow(WantRow& row, int left);

    engine::Animator* catapult = nullptr;
    engine::Node* countGroup = nullptr;
    engine::ui::Image* countFill = nullptr;
    engine::Node* wantSign = nullptr;
    WantRow oilRow, missileRow;
    engine::ui::Text* txtNum = nullptr;
    engine::Node* planeRoot = nullptr;
    engine::Node* waitPoint = nullptr;
    engine::Node* submitPoint = nullptr;
    engine::Node* readyPoint = nullptr;
    engine::ParticleSystem* coinFX = nullptr;
    // Parent of the pooled gain effects; Clear recycles what is still under it.
    engine::Node* gainPoint = nullptr;
};
