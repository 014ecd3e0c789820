/*
 * Fills one list row from an achievement and reports a collect tap to the window. SetData formats
 * the texts that stay fixed for an achievement, then Refresh updates what moves with play. A tap
 * runs OnGet, which completes the achievement before it calls the window's callback. The view
 * keeps plain pointers and frees none of them.
 */
#include "ui/AchievementView.h"

#include "engine/core/Culture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/AchievementData.h"
#include "scene/DeckNodes.h"
#include "ui/Util.h"

namespace {

constexpr const char* kOwner = "AchievementView";

template <typename T>
T* Control(engine::Node* row, const char* path) {
    return deck::FindComponent<T>(row, path, kOwner);
}

}  // namespace

AchievementView::AchievementView(engine::Node* row, std::function<void(AchievementData&)> onCollect)
    : go(row), onCollect_(std::move(onCollect)) {
    txtReward = Control<engine::ui::Text>(row, "BG/Top/txtReward");
    txtDesc = Control<engine::ui::Text>(row, "BG/txtDesc");
    txtProgress = Control<engine::ui::Text>(row, "BG/fillBg/Text");
    imgFill = Control<engine::ui::Image>(row, "BG/fillBg/fill");
    imgComplete = deck::FindChild(row, "BG/imgComplete", kOwner);
    btnGet = Control<engine::ui::Button>(row, "BG/btnGet");
    unActive = deck::FindChild(row, "BG/btnGet/unActive", kOwner);
    // Added once per view and not removed here, so a row needs exactly one view: a second would
    // answer the same tap.
    if (btnGet) btnGet->onClick.AddListener(this, &AchievementView::OnGet);
}

void AchievementView::SetData(AchievementData* achievement) {
    data = achievement;
    // With null the row keeps its last look, while Refresh and OnGet return early.
    if (!data) return;
    // The same achievement scrolled back into the row skips the formatting and gets only a
    // Refresh.
    if (shown_ != data) {
        shown_ = data;
        std::string world = std::to_string(data->worldIndex);
        Util::SetTextFormat(txtReward, "Reward: Aircraft carrier {0} profit x{1}",
                            {world, engine::culture::FormatFloat(data->refAchievement.Profit)});
        Util::SetTextFormat(txtDesc, data->refAchievement.Desc,
                            {world, std::to_string(data->GetCondition())});
    }
    Refresh();
    deck::SetActive(go, true);
}

void AchievementView::Refresh() {
    if (!data) return;
    int target = data->GetCondition();
    Util::SetPlainText(txtProgress,
                       std::to_string(data->CurValue()) + "/" + std::to_string(target));
    if (imgFill) imgFill->SetFillAmount(data->GetProgress());
    bool doing = data->State() == AchievementState::Doing;
    deck::SetActive(imgComplete, data->State() == AchievementState::Complete);
    if (btnGet) deck::SetActive(&btnGet->GetNode(), doing);
    deck::SetActive(unActive, !data->CanComplete());
}

void AchievementView::OnGet() {
    Util::PlayClick();
    // The button's visibility follows State alone, not CanComplete, so the tap itself has to be
    // checked.
    if (!data || !data->CanComplete()) return;
    data->Complete();
    if (onCollect_) onCollect_(*data);
}
