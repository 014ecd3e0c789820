/*
 * Gives the game the browser's clipboard, downloads, prompt, file picker and language. Text from
 * the page comes back through one shared slot, Module.engineText, which TakeText empties, so each
 * caller takes its text right after filling the slot. Picking a file is asynchronous: PickFile
 * returns at once, the result waits in a slot of its own, and TakePickedFile has to be polled
 * until it returns true.
 */
#include "engine/platform/web/WebTextExchange.h"

#include <emscripten.h>

#include <string>

// clang-format off
// Texts coming from the page wait in Module.engineText until the game takes them: the length in
// bytes first, then the bytes into a buffer of that size.
EM_JS(int, engine_text_waiting, (), {
    if (typeof Module.engineText !== "string") return -1;
    return lengthBytesUTF8(Module.engineText);
});
// size counts the terminating zero that stringToUTF8 writes. Clearing the slot means the same text
// can't be taken twice.
EM_JS(void, engine_text_take, (char* buffer, int size), {
    stringToUTF8(Module.engineText, buffer, size);
    Module.engineText = undefined;
});

// The asynchronous clipboard where the page may use it, else a hidden text area and the copy
// command.
EM_JS(int, engine_clipboard_write, (const char* text), {
    var value = UTF8ToString(text);
    if (navigator.clipboard && navigator.clipboard.writeText) {
        // The write finishes later, so the 1 returned below means the browser was asked, not that
        // the text has arrived; a refusal is swallowed.
        navigator.clipboard.writeText(value).catch(function() {});
        return 1;
    }
    var area = document.createElement("textarea");
    area.value = value;
    area.style.position = "fixed";
    area.style.opacity = "0";
    document.body.appendChild(area);
    area.select();
    var copied = false;
    try { copied = document.execCommand("copy"); } catch (e) {}
    document.body.removeChild(area);
    return copied ? 1 : 0;
});

// Builds the file in memory and clicks a temporary link to it. The object URL is released only
// after ten seconds, because the download may still be reading from it when click returns.
EM_JS(void, engine_offer_download, (const char* name, const char* text), {
    var blob = new Blob([UTF8ToString(text)], { type: "text/plain" });
    var link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
});

// Cancelling returns 0 and leaves the slot alone, while confirming an empty field returns 1 with
// an empty text, so the two stay distinct.
EM_JS(int, engine_prompt, (const char* message, const char* initial), {
    var answer = window.prompt(UTF8ToString(message), UTF8ToString(initial));
    if (answer === null) return 0;
    Module.engineText = answer;
    return 1;
});

EM_JS(void, engine_pick_file, (), {
    var input = document.createElement("input");
    input.type = "file";
    input.accept = ".txt,text/plain";
    input.style.display = "none";
    input.addEventListener("change", function() {
        var file = input.files && input.files[0];
        document.body.removeChild(input);
        if (!file) return;
        var reader = new FileReader();
        // Reading ends at some later moment, so the text goes to a separate slot where a prompt or
        // language query can't mistake it for its own. A second pick replaces a file not yet
        // taken.
        reader.onload = function() { Module.enginePicked = String(reader.result); };
        reader.readAsText(file);
    });
    document.body.appendChild(input);
    input.click();
});

// Moves the file's text into the shared slot and clears its own, so each picked file is reported
// once.
EM_JS(int, engine_picked_ready, (), {
    if (typeof Module.enginePicked !== "string") return 0;
    Module.engineText = Module.enginePicked;
    Module.enginePicked = undefined;
    return 1;
});

EM_JS(int, engine_browser_language, (), {
    Module.engineText = String(navigator.language || "");
    return 1;
});
// clang-format on

namespace engine {
namespace {

// Lengths are in bytes, not characters: "é" has length 2, gets a buffer of 3 for the terminator
// and is cut back to 2. A length of -1 means nothing is waiting, and 0 is a real but empty text;
// both return an empty string.
std::string TakeText() {
    int length = engine_text_waiting();
    if (length < 0) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    engine_text_take(text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace

bool WebTextExchange::SetClipboard(const std::string& text) {
    // This class doesn't override GetClipboard, so reading is left to the base class, which is
    // therefore given the text as well.
    TextExchange::SetClipboard(text);
    return engine_clipboard_write(text.c_str()) != 0;
}

std::string WebTextExchange::OfferFile(const std::string& fileName, const std::string& text) {
    engine_offer_download(fileName.c_str(), text.c_str());
    return fileName;
}

bool WebTextExchange::Prompt(const std::string& message, const std::string& initial,
                             std::string& answer) {
    if (!engine_prompt(message.c_str(), initial.c_str())) return false;
    answer = TakeText();
    return true;
}

void WebTextExchange::PickFile() {
    engine_pick_file();
}

// Leaves text untouched and returns false while no file is ready.
bool WebTextExchange::TakePickedFile(std::string& text) {
    if (!engine_picked_ready()) return false;
    text = TakeText();
    return true;
}

SystemLanguage BrowserLanguage() {
    engine_browser_language();
    return LanguageFromLocale(TakeText());
}

}  // namespace engine
