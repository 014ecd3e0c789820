#pragma once
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

// The language-aware text setters the windows fill their texts with, and the feedback of a tap.
class Util {
  public:
    // Shows the text of `key` in the current language and keeps it so at every language change.
    // Nothing without a text control.
    static void SetText(engine::ui::Text* text, const std::string& key);
    // The same, formatted with `args` ("{0}", "{1}" ...).
    static void SetTextFormat(engine::ui::Text* text, const std::string& key,
                              const std::vector<std::string>& args);
    // Shows a text that is no language key (a number, a name): a language binding the text had
    // from the setters above is dropped, so that a language change leaves it as it is. Sets the
    // text only when it differs.
    static void SetPlainText(engine::ui::Text* text, const std::string& value);

    // What every button does on a tap: the sound "click", and the light haptic unless told not
    // to.
    static void PlayClick(bool vibrate = true);
};
