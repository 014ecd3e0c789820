#pragma once
#include "engine/services/DeviceLanguage.h"
#include "engine/services/TextExchange.h"

namespace engine {

// The page's side: the browser's clipboard, offered files as downloads, the page's prompt for
// typing, and a file picker.
class WebTextExchange : public TextExchange {
  public:
    bool SetClipboard(const std::string& text) override;
    std::string OfferFile(const std::string& fileName, const std::string& text) override;
    bool HasPrompt() const override { return true; }
    bool Prompt(const std::string& message, const std::string& initial,
                std::string& answer) override;
    bool CanPickFile() const override { return true; }
    void PickFile() override;
    bool TakePickedFile(std::string& text) override;
};

// The language of the browser (navigator.language).
SystemLanguage BrowserLanguage();

}  // namespace engine
