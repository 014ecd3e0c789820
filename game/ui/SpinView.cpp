/*
 * Fills one slot of the wheel from a prize row, or hides it when there is no row for it.
 * SpinWindow later reads the stored row and angle to find the drawn slot and work out the turn.
 */
#include "ui/SpinView.h"

#include <cmath>

#include "economy/ToolMgr.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/SpinInfo.h"
#include "ui/Util.h"

SpinView::SpinView(engine::Node& item) : ItemGO(&item) {
    if (engine::Node* icon = item.Find("icon")) imgIcon = icon->GetComponent<engine::ui::Image>();
    if (engine::Node* count = item.Find("txtCount"))
        txtCount = count->GetComponent<engine::ui::Text>();
}

void SpinView::SetData(const SpinInfo& info, float _angle) {
    // Only the address is kept, so the row must stay in place while the slot shows it.
    spinInfo = &info;
    angle = _angle;
    // A win pop still running would go on scaling the slot, so it is stopped before the size
    // returns to 1.
    engine::Tweens::KillAll(ItemGO);
    ItemGO->SetLocalScale(engine::Vec3(1.0f));
    ItemGO->SetLocalEulerAngles(engine::Vec3(0.0f, 0.0f, angle));
    double value = info.GetRewardValue();
    bool diamond = info.refSpin.RewardType == RewardType::Diamond;
    if (imgIcon) imgIcon->SetSprite(diamond ? "UI/diamond_11" : "UI/coin_02");
    // Diamonds are cut to whole numbers, 2.9 showing as 2, just as SpinEnd cuts them for the
    // flight.
    Util::SetPlainText(txtCount, diamond ? std::to_string(static_cast<long long>(std::trunc(value)))
                                         : ToolMgr::ACNum(value, false, 3));
    ItemGO->SetActive(true);
}

void SpinView::Clear() {
    spinInfo = nullptr;
    ItemGO->SetActive(false);
}
