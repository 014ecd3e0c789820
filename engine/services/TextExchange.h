#pragma once
#include <memory>
#include <string>

namespace engine {

// Text that leaves the game for the player or comes in from them: the clipboard, a file the
// player keeps, a text typed into a page prompt, a file the player picks. A platform installs
// its own; the local one keeps the clipboard in memory, writes offered files into the save
// folder, and has neither a prompt nor a file picker.
class TextExchange {
  public:
    virtual ~TextExchange() = default;

    // False where the text could not be put there.
    virtual bool SetClipboard(const std::string& text);
    virtual std::string GetClipboard();
    // Hands `text` to the player as a file called `fileName`: where it went (a path, or the
    // name of a download), empty when it could not be written.
    virtual std::string OfferFile(const std::string& fileName, const std::string& text);

    // Typing goes through a prompt of the page (phones bring up their keyboard for it).
    virtual bool HasPrompt() const { return false; }
    // Asks for a text, `initial` filled in; false when the player cancelled.
    virtual bool Prompt(const std::string& /*message*/, const std::string& /*initial*/,
                        std::string& /*answer*/) {
        return false;
    }

    // Lets the player pick a text file; its content arrives on a later frame.
    virtual bool CanPickFile() const { return false; }
    virtual void PickFile() {}
    // The content of the file picked since the last call, once.
    virtual bool TakePickedFile(std::string& /*text*/) { return false; }

    static TextExchange& Current();
    // nullptr goes back to the local one.
    static void Install(std::unique_ptr<TextExchange> exchange);

  private:
    std::string clipboard_;
};

}  // namespace engine
