#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "rewards/AdType.h"

class Args;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The decoration of an advertisement button of a limited reward: once today's advertisements of
// its kind are used, the button shows the time until tomorrow instead of its icon and label.
class RewardPlusBtnProxy : public engine::Component {
  public:
    AdType adType = AdType::Spin;
    engine::ui::Image* imgAD = nullptr;
    engine::ui::Text* txtDes = nullptr;
    engine::ui::Text* txtTime = nullptr;
    engine::ui::Text* txtFree = nullptr;
    engine::Vec2 originPos{0.0f};
    float rewardX = 0;
    bool firstSkip = false;

    void Refresh(const std::string& str);
    // While set, Refresh does nothing.
    void SetSkip(bool skip) { firstSkip = skip; }
    // {"adType": "Spin"}
    static std::unique_ptr<engine::Component> FromParams(const nlohmann::json& params);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RewadPlusCountChange(const Args& args);
    void RefreshRewardPlusTime(const Args& args);
    bool registered_ = false;
};
