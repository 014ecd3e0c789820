/*
 * Checks what the window code does when a layout, its script or an interface piece is missing:
 * errors are logged, nothing opens that cannot, and callers can go on calling. Assets are removed
 * before the windows that need them are first made, then the log, the open list and the scene are
 * inspected. A window that cannot be made is remembered as a null entry in the manager, while its
 * typed accessor still returns an object that reports itself empty. The last test covers the
 * opposite case, a second interface root.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/BattleWindow.h"
#include "ui/ChangePlaneWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/ResetFloorWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/UpgradeLineWindow.h"

namespace {

class WindowFailureTest : public WindowFixture {
  protected:
    // Compares the whole message and counts errors only, so a longer text that merely contains the
    // message, or the same text at another level, is not counted.
    static int Lines(const engine::LogCapture& log, const std::string& message) {
        int count = 0;
        for (const auto& entry : log.Entries())
            count += entry.level == engine::LogLevel::Error && entry.message == message;
        return count;
    }
};

}  // namespace

TEST_F(WindowFailureTest, AMissingLayoutIsLoggedOnceAndEveryLaterCallDoesNothing) {
    engine::LogCapture log;
    Windows().OpenWindow("MissingWindow");
    EXPECT_EQ(Lines(log, "Failed UIPrb_Local from ui/Win_MissingWindow"), 1);
    EXPECT_EQ(Lines(log, "无法获得窗口MissingWindow资源！"), 1);
    EXPECT_EQ(Lines(log, "open window fail window is null MissingWindow"), 1);
    ASSERT_EQ(Windows().AllList().count("MissingWindow"), 1u);
    // The null entry marks the name as already tried. It is why the load error below still stands
    // at 1 after three more calls.
    EXPECT_EQ(Windows().AllList().at("MissingWindow"), nullptr);

    Windows().OpenWindow<MissingWindow>();
    Windows().CloseWindow("MissingWindow");
    MissingWindow::Instance().CloseWindow();
    EXPECT_EQ(Lines(log, "Failed UIPrb_Local from ui/Win_MissingWindow"), 1);
    // One from the first opening and one from each of the three calls above: 1 + 3 = 4. Closing
    // reports the same "open window" text as opening does.
    EXPECT_EQ(Lines(log, "open window fail window is null MissingWindow"), 4);
    EXPECT_TRUE(Windows().OpenList().empty());
    EXPECT_EQ(Windows().GetOpenCountWithoutTip(), 0);
}

// One layout carries no window, the other the window of another name.
TEST_F(WindowFailureTest, ALayoutWithoutItsWindowIsStoredAsEmpty) {
    for (const char* name : {"NoScriptWindow", "WrongScriptWindow"}) {
        // A new capture for each name, so that the counts start from 0 in both rounds.
        engine::LogCapture log;
        Windows().OpenWindow(name);
        EXPECT_EQ(Lines(log, std::string("预制上没有挂对应的脚本:") + name), 1) << name;
        EXPECT_EQ(Lines(log, std::string("open window fail window is null ") + name), 1) << name;
        EXPECT_EQ(Windows().GetWindow(name), nullptr) << name;
        // The object built from the unsuitable layout must not stay behind under the interface
        // root.
        EXPECT_EQ(GetScene().Find(std::string("UIRoot/Win_") + name), nullptr) << name;
        Windows().CloseWindow(name);
        EXPECT_EQ(Lines(log, std::string("open window fail window is null ") + name), 2) << name;
    }
    EXPECT_TRUE(Windows().OpenList().empty());
}

TEST_F(WindowFailureTest, TheAccessorOfAWindowThatCannotBeMadeIsASafeStandIn) {
    MissingWindow& missing = MissingWindow::Instance();
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_EQ(&MissingWindow::Instance(), &missing);
    EXPECT_FALSE(missing.HasOpen());
    // Even without a layout there is a WindowInfo to read, holding the default animation time.
    EXPECT_EQ(missing.windowInfo().animTime, 0.3f);
    EXPECT_FALSE(PlainWindow::Instance().IsEmpty());
}

// Without their layouts the window stubs the deck calls do nothing at all.
TEST_F(WindowFailureTest, WindowStubsWithoutTheirWindowsDoNothing) {
    // The layouts have to go before these windows are first asked for; a window already made would
    // not notice the loss of its file.
    for (const char* name : {"MsgTipWindow", "ChangePlaneWindow", "BattleWindow", "TopDataWindow"})
        RemoveAsset(std::string("ui/Win_") + name);
    Windows().OpenWindow<PlainWindow>();  // group 1
    // A working ChangePlaneWindow closes group 0 when it opens, so SlideWindow still being in the
    // list below shows that the call had no effect.
    Windows().OpenWindow<SlideWindow>();  // group 0
    engine::LogCapture log;

    MsgTipWindow::Instance().SetTip("Not Enough Money");
    ChangePlaneWindow::Instance().SetChangePlane(2, 3);
    UpgradeLineWindow::Instance().SetUpgrade(Args::Of(UsingType::Worker));
    ResetFloorWindow::Instance().SetData(nullptr);
    EXPECT_TRUE(MsgTipWindow::Instance().IsEmpty());
    EXPECT_TRUE(MsgTipWindow::Instance().TipText().empty());
    EXPECT_FALSE(TopDataWindow::Instance().isDarking());
    EXPECT_FALSE(BattleWindow::Instance().canEnableTip);
    EXPECT_FALSE(BattleWindow::Instance().CheckNextTipEnable());
    EXPECT_FALSE(BattleWindow::Instance().CheckHand());

    EXPECT_EQ(Windows().OpenList(), (std::vector<std::string>{"PlainWindow", "SlideWindow"}));
    EXPECT_FALSE(log.Contains("open window fail window is null"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Not Enough Money"));
}

TEST_F(WindowFailureTest, MissingInterfacePiecesAreLoggedAndTheWindowsStillOpen) {
    RemoveAsset("ui/Prefab/WindowClose");
    RemoveAsset("ui/Prefab/WindowMask");
    engine::LogCapture log;
    Windows().OpenWindow<TapWindow>();
    Windows().OpenWindow<MaskedWindow>();
    EXPECT_EQ(Lines(log, "Failed Load_UIPrefab from ui/Prefab/WindowClose"), 1);
    EXPECT_EQ(Lines(log, "Failed Load_UIPrefab from ui/Prefab/WindowMask"), 1);
    EXPECT_EQ(Windows().OpenList(), (std::vector<std::string>{"TapWindow", "MaskedWindow"}));
    // A mask that failed to load adds no entry to the pool, so code walking the pool does not meet
    // one without a node.
    EXPECT_TRUE(Windows().MaskItemViewList().empty());
    // Closing has to cope with a masked window that never received its mask.
    Windows().CloseWindow<MaskedWindow>();
    EXPECT_FALSE(MaskedWindow::Instance().GetNode().ActiveSelf());
}

TEST_F(WindowFailureTest, ASecondInterfaceRootRemovesItself) {
    // The first root has to exist before the second is added, as the later one is the one that
    // gives way.
    UIRootTwoD& root = UIRootTwoD::Instance();
    engine::LogCapture log;
    engine::Node* second = GetScene().CreateNode("SecondRoot");
    second->AddComponent<UIRootTwoD>();
    EXPECT_TRUE(log.Contains(" UIRoot2D Already Awaked !!! "));
    EXPECT_TRUE(second->IsDestroyed());
    // The accessor must still point at the first root, not at the one being destroyed.
    EXPECT_EQ(&UIRootTwoD::Instance(), &root);
}
