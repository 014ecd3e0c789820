// The limit label and the advertisement button decoration of a limited reward follow the day's
// counts and the countdown to the next day.
#include <gtest/gtest.h>

#include "RewardFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/ADMgr.h"
#include "rewards/TimeMgr.h"
#include "shell/Send.h"
#include "ui/LanguageMgr.h"
#include "ui/RewardPlusBtnProxy.h"
#include "ui/RewardPlusProxy.h"

namespace {

// Builds small node trees by hand, so that the proxies can be tested without opening a window.
class RewardPlusTest : public RewardFixture {
  protected:
    engine::Node* Make(const char* name, engine::Node* parent) {
        engine::Node* node = GetScene().CreateNode(name);
        if (parent) node->SetParent(parent, false);
        node->AddComponent<engine::ui::RectTransform>();
        return node;
    }
    engine::ui::Text* Label(const char* name, engine::Node* parent) {
        return Make(name, parent)->AddComponent<engine::ui::Text>();
    }
    // An advertisement button: icon, label, countdown and free label.
    engine::Node* AdButton() {
        engine::Node* button = Make("btnSpin", nullptr);
        Make("imgAd", button)->AddComponent<engine::ui::Image>();
        // The label gets a position of its own, so that the last check of the countdown test can
        // tell whether it came back to the same place.
        Label("txt", button)
            ->GetNode()
            .GetComponent<engine::ui::RectTransform>()
            ->SetAnchoredPosition(engine::Vec2(34, 3));
        Label("txtTime", button);
        Label("txtFree", button);
        return button;
    }
    // Find's result is used unchecked, so the child must be one that AdButton made.
    bool Shown(engine::Node* button, const char* child) {
        return button->Find(child)->ActiveSelf();
    }
    ADMgr& Ads() { return ADMgr::Instance(); }
};

}  // namespace

// The label reads limit minus used: after 3 of 10 it shows 7/10. No frame runs between a change
// and its check, so the label must follow at once.
TEST_F(RewardPlusTest, TheLabelShowsTheAdvertisementsLeftToday) {
    engine::ui::Text* text = Label("txtPlus", nullptr);
    auto* proxy = text->GetNode().AddComponent<RewardPlusProxy>();
    proxy->adType = AdType::Spin;
    // The kind is set only after the component was added, so the label is refreshed by hand before
    // the first check.
    proxy->Refresh();
    EXPECT_EQ(text->GetText(), "number of ads 10/10");
    Ads().AddRewardPlusCount(AdType::Spin, 3);
    EXPECT_EQ(text->GetText(), "number of ads 7/10");
    LanguageMgr::Instance().SetCurLang(22);
    EXPECT_EQ(text->GetText(), "広告回数：7/10");
    // Back to the language of the first texts, which the checks below compare with.
    LanguageMgr::Instance().SetCurLang(10);
    Ads().ResetRewardPlusCount();
    EXPECT_EQ(text->GetText(), "number of ads 10/10");

    text->GetNode().SetActive(false);
    Ads().AddRewardPlusCount(AdType::Spin, 1);
    EXPECT_EQ(text->GetText(), "number of ads 10/10") << "hidden, it does not follow";
    // Showing the label again makes it catch up with the count it missed: 10 - 1 = 9.
    text->GetNode().SetActive(true);
    EXPECT_EQ(text->GetText(), "number of ads 9/10");
}

// At the day's limit the button shows the time until tomorrow instead of its icon and label,
// and takes every second's countdown; the next day brings the icon back.
TEST_F(RewardPlusTest, AtTheLimitTheButtonCountsDownToTomorrow) {
    EarnIncome();
    engine::Node* button = AdButton();
    auto* proxy = button->AddComponent<RewardPlusBtnProxy>();
    proxy->adType = AdType::Spin;
    EXPECT_TRUE(Shown(button, "imgAd"));
    EXPECT_FALSE(Shown(button, "txtTime"));

    // Uses up the whole limit of 10 in one call, and the button must switch without a frame in
    // between.
    Ads().AddRewardPlusCount(AdType::Spin, 10);
    EXPECT_FALSE(Shown(button, "imgAd"));
    EXPECT_FALSE(Shown(button, "txt"));
    EXPECT_FALSE(Shown(button, "txtFree"));
    EXPECT_TRUE(Shown(button, "txtTime"));
    // A little over a second, so that at least one tick of the countdown falls within it.
    Play(1.1f);
    auto* time = button->Find("txtTime")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(time->GetText(), TimeMgr::Instance().GetNexDayIntervalDes());
    // Eight characters is the length of a text such as 01:02:03.
    EXPECT_EQ(time->GetText().size(), 8u);

    proxy->SetSkip(true);
    // Sent by hand with a made-up time, so that the check can tell this message from the real
    // countdown.
    Send::SendMsg(SendType::RefreshRewardPlusTime, Args::Of(std::string("01:02:03")));
    EXPECT_NE(time->GetText(), "01:02:03") << "skipped";
    proxy->SetSkip(false);

    // This reaches the next day only if the clock already stands at 10:00 or later, since 10 + 14
    // = 24. Moving the clock runs no frames, so the Play after it lets the game notice the new
    // day.
    clock.AdvanceSeconds(14 * 3600);
    Play(1.1f);
    EXPECT_TRUE(Shown(button, "imgAd"));
    EXPECT_TRUE(Shown(button, "txt"));
    EXPECT_FALSE(Shown(button, "txtTime"));
    EXPECT_EQ(button->Find("txt")->GetComponent<engine::ui::RectTransform>()->AnchoredPosition(),
              engine::Vec2(34, 3));
}

// The log capture starts before the component is added and no frame runs afterwards, so the error
// has to come from adding it. The two spaces in the expected message are part of the text.
TEST_F(RewardPlusTest, AButtonWithoutItsIconOrLabelSaysSo) {
    engine::LogCapture log;
    engine::Node* bare = Make("btnBare", nullptr);
    bare->AddComponent<RewardPlusBtnProxy>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RewardPlusBtnProxy  is null : btnBare"));
}
