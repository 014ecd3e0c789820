/*
 * Fills one mission row from a MissionInfo and passes taps on its button to the callback given by
 * the owner. The constructor looks up the controls once; SetData then points the row at a mission,
 * or hides it for null, and Refresh redraws the texts, bar and grey cover from that mission's
 * current values.
 */
#include "ui/MissionView.h"

#include <algorithm>

#include "economy/ToolMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/MissionInfo.h"
#include "scene/DeckNodes.h"
#include "ui/Util.h"

namespace {

constexpr const char* kOwner = "MissionView";

template <typename T>
T* Control(engine::Node* row, const char* path) {
    return deck::FindComponent<T>(row, path, kOwner);
}

}  // namespace

MissionView::MissionView(engine::Node* row, std::function<void(MissionView&)> onCollect)
    : go(row), onCollect_(std::move(onCollect)) {
    rect = row ? row->GetComponent<engine::ui::RectTransform>() : nullptr;
    txtDesc = Control<engine::ui::Text>(row, "txtDesc");
    txtProgress = Control<engine::ui::Text>(row, "bar/txt");
    imgFill = Control<engine::ui::Image>(row, "bar/fill");
    txtReward = Control<engine::ui::Text>(row, "btnCollect/txtReward");
    btnCollect = Control<engine::ui::Button>(row, "btnCollect");
    grayGO = deck::FindChild(row, "btnCollect/gray", kOwner);
    // The listener holds this object's address, so the view must stay where it was built.
    if (btnCollect) btnCollect->onClick.AddListener(this, &MissionView::OnCollect);
}

void MissionView::SetData(MissionInfo* mission) {
    info = mission;
    deck::SetActive(go, info != nullptr);
    Refresh();
}

void MissionView::Refresh() {
    if (!info) return;
    std::string target = ToolMgr::ACNum(info->m_targetValue, false, 3);
    // A non-zero factor becomes the description's first argument and pushes the target to second
    // place.
    int factor = info->missionData ? info->missionData->refMission.FactorId : 0;
    if (factor != 0)
        Util::SetTextFormat(txtDesc, info->GetDesc(), {std::to_string(factor), target});
    else
        Util::SetTextFormat(txtDesc, info->GetDesc(), {target});
    // Progress past the target is shown as the target: 130 of 100 reads 100/100, and the bar's
    // fill of 1.3 is clamped to 1.
    double shown = std::min(info->m_curValue, info->m_targetValue);
    Util::SetPlainText(txtProgress, ToolMgr::ACNum(shown, false, 3) + "/" + target);
    // A target of zero or less gives an empty bar instead of a division by zero.
    float progress =
        info->m_targetValue > 0 ? static_cast<float>(info->m_curValue / info->m_targetValue) : 0.0f;
    if (imgFill) imgFill->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
    Util::SetPlainText(txtReward, std::to_string(info->m_reward));
    deck::SetActive(grayGO, !info->CanComplete());
}

void MissionView::OnCollect() {
    if (onCollect_) onCollect_(*this);
}
