#pragma once
#include "engine/physics/ColliderTaps.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

// The diamond pickup on the campaign map: a few diamonds for a watched advertisement. It stays
// hidden while the campaign is at its first two levels; a tap counts on the map only, and not
// under the shop.
class DiamondProxy : public engine::Component, public engine::ColliderTapListener {
  public:
    static constexpr int MIN_COUNT = 8;
    static constexpr int MAX_COUNT = 12;
    static constexpr int HIDDEN_UP_TO_LEVEL = 2;
    // Units of the 750-unit screen width per unit of the count's label.
    static constexpr float kLabelUnitsPerUnit = 0.9f;

    int count = 0;
    engine::ui::Text* txtCount = nullptr;

    // Shown exactly when `enable` (and the campaign is past its second level), with a fresh
    // offer.
    void SetEnable(bool enable);
    void OnColliderTap() override;
    bool CheckClick() const;
    // The advertisement was watched: the pickup goes, its diamonds fly to the balance.
    void SuccessAD();

  protected:
    void OnCreate() override;
};
