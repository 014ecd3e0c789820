/*
 * Checks the masks laid behind windows that ask for one: their place among the siblings, their
 * reuse and their fade-in. The manager keeps them in a pool whose entries are marked Use or None;
 * opening a window takes the first free entry and closing gives it back. The tests compare the
 * node found just behind a window with the pool's entries.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/MaskItemView.h"

namespace {

class WindowMaskTest : public WindowFixture {
  protected:
    // The mask directly behind a window, or nullptr.
    static engine::Node* MaskBehind(BaseWindow& window) {
        engine::Node& node = window.GetNode();
        int index = node.SiblingIndex();
        // A window at index 0 has nothing behind it, and Child must not be asked for index -1.
        engine::Node* behind = index > 0 ? node.Parent()->Child(index - 1) : nullptr;
        // The active check matters because a released mask is only hidden, and its node may still
        // be a sibling.
        return behind && behind->Name() == "Mask" && behind->ActiveSelf() ? behind : nullptr;
    }
    const std::vector<std::unique_ptr<MaskItemView>>& Pool() {
        return Windows().MaskItemViewList();
    }
};

}  // namespace

TEST_F(WindowMaskTest, TwoMaskedWindowsUseTwoMasksAndThePoolReusesTheFirstFree) {
    Windows().OpenWindow<MaskedWindow>();
    Windows().OpenWindow<OtherMaskedWindow>();
    ASSERT_EQ(Pool().size(), 2u);
    // Masks are handed out in the order of opening, so pool entry 0 belongs to the first window.
    EXPECT_EQ(MaskBehind(MaskedWindow::Instance()), Pool()[0]->ItemGO);
    EXPECT_EQ(MaskBehind(OtherMaskedWindow::Instance()), Pool()[1]->ItemGO);
    for (const auto& mask : Pool())
        EXPECT_EQ(mask->State, UIMaskState::Use);

    Windows().CloseWindow<OtherMaskedWindow>();
    Windows().CloseWindow<MaskedWindow>();
    for (const auto& mask : Pool()) {
        EXPECT_EQ(mask->State, UIMaskState::None);
        EXPECT_FALSE(mask->ItemGO->ActiveSelf());
    }
    Windows().OpenWindow<ThirdMaskedWindow>();
    EXPECT_EQ(Pool().size(), 2u);
    // Both entries are free, and the search takes the lower one. No third mask is made, and entry
    // 1 stays unused.
    EXPECT_EQ(MaskBehind(ThirdMaskedWindow::Instance()), Pool()[0]->ItemGO);
    EXPECT_EQ(Pool()[1]->State, UIMaskState::None);
}

TEST_F(WindowMaskTest, TheMaskLiesBehindItsWindowAboveWhatWasThereAndFadesIn) {
    Windows().OpenWindow<MaskedWindow>();
    Windows().OpenWindow<OtherMaskedWindow>();
    // Brought to the front again, the first window takes its mask along above the second.
    Windows().CloseWindow<MaskedWindow>();
    Windows().OpenWindow<MaskedWindow>();
    engine::Node& first = MaskedWindow::Instance().GetNode();
    engine::Node* mask = MaskBehind(MaskedWindow::Instance());
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(first.Parent()->LastChild(), &first);
    // Together with the check above, this gives the order second window, mask, first window, so
    // the mask covers the second window too.
    EXPECT_GT(mask->SiblingIndex(), OtherMaskedWindow::Instance().GetNode().SiblingIndex());
    EXPECT_EQ(mask->Layer(), first.Layer());

    auto* group = mask->GetComponent<engine::ui::CanvasGroup>();
    // The reused mask has to start again from transparent, at the opening call and before any
    // frame.
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0);
    RunSeconds(MaskItemView::kFadeInSeconds);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1);
}
