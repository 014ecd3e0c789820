#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/WatchedFields.h"

namespace engine::ui {

// Fades a whole subtree (windows fade in and out) and can make it ignore taps.
class CanvasGroup : public Component, public WatchedFields {
  public:
    static constexpr ComponentKind kKind{"CanvasGroup"};
    using Family = CanvasGroup;
    CanvasGroup() : Component(kKind) {}

    float alpha = 1.0f;
    // Buttons inside react to taps.
    bool interactable = true;
    // Graphics inside can be hit by taps at all (false lets taps through to what lies behind).
    bool blocksRaycasts = true;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value < 0 ? 0 : value > 1 ? 1 : value; }

    bool Look() override {
        return Changed(seen_, std::make_tuple(alpha, interactable, blocksRaycasts));
    }

  protected:
    void OnEnable() override { StartWatching(*this); }
    void OnDisable() override { StopWatching(); }

  private:
    std::tuple<float, bool, bool> seen_;
};

}  // namespace engine::ui
