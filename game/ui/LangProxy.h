#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

class Args;
namespace engine::ui {
class Text;
}

// Keeps the text of its object in the current language: renders its key again at every
// LangChange. An authored proxy takes its key from `key`, or from the text's authored content;
// the text setters of Util make a proxy dynamic and give it the key in code.
class LangProxy : public engine::Component {
  public:
    std::string key;
    std::string langKey;
    // Arguments of a formatted text.
    std::optional<std::vector<std::string>> langValue;
    bool isDynamic = false;
    engine::ui::Text* txt = nullptr;

    // Shows langKey in the current language, formatted with langValue when it is set.
    void Render();

    static std::unique_ptr<engine::Component> FromParams(const nlohmann::json& params);

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void LangChange(const Args& args);
    bool registered_ = false;
};
