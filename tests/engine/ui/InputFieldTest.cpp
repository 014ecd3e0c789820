/*
 * Drives a text field by taps, typed text and keys, and compares its stored text with what its
 * label shows. Without a platform prompt, a tap gives the field the keyboard, and later frames
 * deliver characters until Enter or a press elsewhere ends it. With a prompt, the tap itself asks
 * for the text and the field does not keep the keyboard. The installed TextExchange decides
 * between the two and also holds the clipboard; it is shared state, so the fixture resets it
 * before and after each test.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "UIFrames.h"
#include "UITestNodes.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/services/TextExchange.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A platform that types through a prompt, which answers what the test says.
class PromptExchange : public TextExchange {
  public:
    bool HasPrompt() const override { return true; }
    // Keeps the question for the test to read, then answers it. Returning false stands for a
    // cancelled prompt and leaves out as it was.
    bool Prompt(const std::string& message, const std::string& initial, std::string& out) override {
        asked = message + "|" + initial;
        if (!answer) return false;
        out = *answer;
        return true;
    }
    // Empty until a test sets it, so a prompt is cancelled by default.
    std::optional<std::string> answer;
    std::string asked;
};

// A 400 x 100 field in the middle of a 750 x 1500 screen, with its text and placeholder.
class InputFieldTest : public ::testing::Test {
  protected:
    InputFieldTest() {
        Screen::Set(750, 1500);
        Input::Reset();
        UISystem::Instance().Reset();
        // Drops an exchange left by another test, so fields are typed into unless a test installs
        // the prompt.
        TextExchange::Install(nullptr);
        Node* canvas = MakeCanvas(scene, "Canvas");
        Node* box = MakeRect(scene, "Field", canvas,
                             {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100}});
        box->AddComponent<Image>();
        shown = MakeRect(scene, "Text", box, {})->AddComponent<Text>();
        placeholder = MakeRect(scene, "Placeholder", box, {})->AddComponent<Text>();
        placeholder->SetText("Paste here");
        // Both child texts exist before the field is added, and nothing here hands them to it.
        field = box->AddComponent<InputField>();
        field->onValueChanged.AddListener([this] { ++changes; });
        field->onSubmit.AddListener([this] { ++submits; });
        // Centred at (375, 250), so a press there lands on another graphic and not on empty
        // screen.
        MakeRect(scene, "Elsewhere", canvas,
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -500}, {400, 100}})
            ->AddComponent<Image>();
    }
    ~InputFieldTest() override {
        Input::Reset();
        TextExchange::Install(nullptr);
    }
    void Frame(const std::function<void()>& feed = nullptr) { UIFrame(scene, feed); }
    void TapField() { UITap(scene, on, on); }

    Scene scene;
    InputField* field;
    Text* shown;
    Text* placeholder;
    int changes = 0, submits = 0;
    const Vec2 on{375, 750};
    const Vec2 elsewhere{375, 250};
};

}  // namespace

TEST_F(InputFieldTest, ATapTakesTheKeyboardAndTypedTextGoesIn) {
    EXPECT_TRUE(placeholder->GetNode().ActiveSelf());
    Frame([] { Input::FeedText("no"); });
    EXPECT_EQ(field->GetText(), "") << "typing before the tap goes nowhere";
    TapField();
    ASSERT_TRUE(field->IsFocused());
    EXPECT_FALSE(placeholder->GetNode().ActiveSelf());
    Frame([] { Input::FeedText("Zm9v"); });
    // Two characters of two and three bytes in UTF-8; each Backspace below must remove a whole
    // character, not a byte.
    Frame([] { Input::FeedText("é日"); });
    EXPECT_EQ(field->GetText(), "Zm9vé日");
    // The caret is only in the label and never in the field's own text.
    EXPECT_EQ(shown->GetText(), "Zm9vé日|");  // the caret
    Frame([] { Input::FeedKey(Key::Backspace); });
    Frame([] { Input::FeedKey(Key::Backspace); });
    EXPECT_EQ(field->GetText(), "Zm9v");
    // Two pieces of typed text and two Backspaces; the text typed before the tap changed nothing.
    EXPECT_EQ(changes, 4);

    TextExchange::Current().SetClipboard("YmFy\nYg==");
    Frame([] { Input::FeedKey(Key::Paste); });
    // The line break in the clipboard becomes a space.
    EXPECT_EQ(field->GetText(), "Zm9vYmFy Yg==");  // one line

    Frame([] { Input::FeedKey(Key::Enter); });
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(submits, 1);
    // With the focus gone the caret goes too.
    EXPECT_EQ(shown->GetText(), "Zm9vYmFy Yg==");
}

TEST_F(InputFieldTest, APressElsewhereLetsTheKeyboardGo) {
    TapField();
    ASSERT_TRUE(field->IsFocused());
    UITap(scene, elsewhere, elsewhere);
    EXPECT_FALSE(field->IsFocused());
    Frame([] { Input::FeedText("x"); });
    EXPECT_EQ(field->GetText(), "");
    // The text is still empty, so the placeholder comes back.
    EXPECT_TRUE(placeholder->GetNode().ActiveSelf());
}

TEST_F(InputFieldTest, LimitsAndReadOnly) {
    field->characterLimit = 3;
    field->SetText("abcdef");
    EXPECT_EQ(field->GetText(), "abc");
    // Zero means no limit; otherwise the next text would be cut to three characters.
    field->characterLimit = 0;
    field->displayLimit = 4;
    field->SetText("日本語のテキスト");
    // The display limit shortens only the label, to four characters and an ellipsis; the field
    // keeps all eight, as checked below.
    EXPECT_EQ(shown->GetText(), "日本語の…");

    field->readOnly = true;
    TapField();
    // A read-only field does not take the keyboard, so the Backspace that follows has nowhere to
    // go.
    EXPECT_FALSE(field->IsFocused());
    Frame([] { Input::FeedKey(Key::Backspace); });
    EXPECT_EQ(field->GetText(), "日本語のテキスト");
    // Text set by code does not raise onValueChanged.
    EXPECT_EQ(changes, 0);
}

// In the browser a tap asks the page's prompt, and its answer is the text.
TEST_F(InputFieldTest, WhereThePlatformPromptsTheAnswerIsTheText) {
    auto exchange = std::make_unique<PromptExchange>();
    // The pointer is taken before ownership moves away, and is good until another exchange is
    // installed, which the fixture does at the end.
    PromptExchange* prompt = exchange.get();
    TextExchange::Install(std::move(exchange));
    field->promptMessage = "Paste the code";
    field->SetText("old");
    TapField();  // cancelled
    EXPECT_EQ(prompt->asked, "Paste the code|old");
    EXPECT_EQ(field->GetText(), "old");
    // A cancelled prompt is not a submit, and the old text stays.
    EXPECT_EQ(submits, 0);
    prompt->answer = "Zm9v";
    TapField();
    // The answer replaces the old text and is not added to it.
    EXPECT_EQ(field->GetText(), "Zm9v");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(changes, 1);
    // One answer counts as one change and one submit, without an Enter key.
    EXPECT_EQ(submits, 1);
}
