/*
 * Runs a one-line text box: a tap either asks the platform's prompt or takes the keyboard, after
 * which Update applies typed text, paste and Backspace frame by frame. Text from the player and
 * from code passes through SetText, which enforces one line and the character limit, while Show
 * rebuilds the visible text, caret and placeholder from the current state. Listeners are called
 * after the text is stored, so they read the new value.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/services/TextExchange.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

// The text without its last character (a whole UTF-8 sequence).
void DropLastCharacter(std::string& text) {
    if (text.empty()) return;
    size_t at = text.size() - 1;
    // Bytes of the form 10xxxxxx continue a character, so this steps back to its first byte. For
    // "é" (C3 A9) it moves from A9 to C3 and both go.
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    text.erase(at);
}

// Line breaks and tabs of a paste become spaces: the field holds one line.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

}  // namespace

void InputField::OnCreate() {
    button_ = GetNode().GetOrAddComponent<Button>();
    button_->onClick.AddListener(this, &InputField::OnTap);
    if (Node* child = GetNode().Find(textPath)) shown_ = child->GetComponent<Text>();
    if (Node* child = GetNode().Find(placeholderPath)) placeholder_ = child->GetComponent<Text>();
    Show();
}

void InputField::OnDestroy() {
    if (button_ && !button_->IsDestroyed())
        button_->onClick.RemoveListener(this, &InputField::OnTap);
}

void InputField::SetText(std::string text) {
    text_ = OneLine(std::move(text));
    if (characterLimit > 0) {
        // The limit counts code points, not bytes, so the cut cannot split a UTF-8 sequence.
        std::u32string characters = DecodeUtf8(text_);
        if (characters.size() > static_cast<size_t>(characterLimit)) {
            characters.resize(static_cast<size_t>(characterLimit));
            text_ = EncodeUtf8(characters);
        }
    }
    Show();
}

void InputField::Focus() {
    // Focusing again leaves the caret's blink undisturbed.
    if (readOnly || focused_) return;
    focused_ = true;
    focusedThisFrame_ = true;
    blink_ = 0;
    Show();
}

void InputField::Unfocus() {
    if (!focused_) return;
    focused_ = false;
    Show();
}

void InputField::OnTap() {
    if (readOnly) return;
    TextExchange& exchange = TextExchange::Current();
    if (!exchange.HasPrompt()) {
        Focus();
        return;
    }
    std::string answer;
    // Without an answer the text stays as it was and no listener is called.
    if (!exchange.Prompt(promptMessage, text_, answer)) return;
    SetText(answer);
    onValueChanged.Invoke();
    onSubmit.Invoke();
}

bool InputField::Append(const std::string& typed) {
    if (typed.empty()) return false;
    std::string before = text_;
    SetText(text_ + typed);
    // At a limit of 5, adding "x" to "hello" is cut back to "hello" and reports no change, so
    // listeners stay quiet.
    return text_ != before;
}

bool InputField::PressedElsewhere() const {
    if (!Input::GetMouseButtonDown()) return false;
    // Looked up only when a press begins. A press on nothing counts as elsewhere; one on a child
    // of the field does not.
    Node* hit = UISystem::Instance().Raycast(Input::MousePosition()).node;
    return !hit || (hit != &GetNode() && !hit->IsChildOf(GetNode()));
}

void InputField::Update() {
    if (!focused_) return;
    // The tap that gave the keyboard must not take it away again.
    if (focusedThisFrame_) {
        focusedThisFrame_ = false;
    } else if (PressedElsewhere()) {
        Unfocus();
        return;
    }
    // Backspace comes after typing and pasting, so within one frame it removes the last character
    // just added. However many edits a frame brings, listeners are told once.
    bool changed = Append(Input::TypedText());
    if (Input::GetKeyDown(Key::Paste)) changed |= Append(TextExchange::Current().GetClipboard());
    if (Input::GetKeyDown(Key::Backspace) && !text_.empty()) {
        DropLastCharacter(text_);
        changed = true;
    }
    if (changed) {
        blink_ = 0;
        Show();
        onValueChanged.Invoke();
    }
    // Handled after the edits, so text arriving in the same frame is part of what is submitted.
    // Focus is released first, so onSubmit listeners find the field unfocused and may focus it
    // again.
    if (Input::GetKeyDown(Key::Enter)) {
        Unfocus();
        onSubmit.Invoke();
        return;
    }
    // Only lets go of the keyboard; the typed text stays.
    if (Input::GetKeyDown(Key::Escape)) {
        Unfocus();
        return;
    }
    float before = blink_;
    blink_ += Time::UnscaledDeltaTime();
    // Redraws only when a half-second boundary is crossed, as from 0.48 to 0.51.
    if (std::floor(before / kCaretBlinkSeconds) != std::floor(blink_ / kCaretBlinkSeconds)) Show();
}

void InputField::Show() {
    // The caret shows in even half-seconds, so resetting blink_ to 0 makes it visible at once.
    bool caretOn = focused_ && static_cast<int>(std::floor(blink_ / kCaretBlinkSeconds)) % 2 == 0;
    std::string shown = text_;
    if (displayLimit > 0) {
        std::u32string characters = DecodeUtf8(text_);
        if (characters.size() > static_cast<size_t>(displayLimit)) {
            characters.resize(static_cast<size_t>(displayLimit));
            shown = EncodeUtf8(characters) + "…";
        }
    }
    if (shown_) shown_->SetText(shown + (caretOn ? "|" : ""));
    // Focus hides the placeholder even while the text is empty.
    if (placeholder_) placeholder_->GetNode().SetActive(text_.empty() && !focused_);
}

}  // namespace engine::ui
