#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "shell/SendEnums.h"

class Args;

// An authored hint: its first child shows exactly while the tutorial's current type is this
// object's `tutorialType`.
class TutorialProxy : public engine::Component {
  public:
    TutorialType tutorialType = TutorialType::DragCtrl;
    engine::Node* go = nullptr;

    // {"type": "TutorialProxy", "tutorialType": "UnlockNest"}
    static std::unique_ptr<engine::Component> FromParams(const nlohmann::json& params);

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void Refresh();
    void CheckTutorial(const Args& args);
};
