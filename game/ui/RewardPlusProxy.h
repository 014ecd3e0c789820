#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "rewards/AdType.h"

class Args;
namespace engine::ui {
class Text;
}

// The label of a limited advertisement reward: "number of ads 7/10", the advertisements of the
// kind still left today. It follows every change of the counts while it is shown.
class RewardPlusProxy : public engine::Component {
  public:
    AdType adType = AdType::Spin;
    engine::ui::Text* txtPlus = nullptr;

    void Refresh();
    // {"adType": "Spin"}
    static std::unique_ptr<engine::Component> FromParams(const nlohmann::json& params);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RewadPlusCountChange(const Args& args);
    bool registered_ = false;
};
