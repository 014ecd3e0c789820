/*
 * Fills one card row from a CEOInfo and handles its upgrade button. The constructor finds the
 * controls and hooks the button; SetData then attaches a CEO and draws it, Refresh redraws the
 * same CEO, and Clear detaches it and hides the row. Refresh and the click handler do nothing
 * while no CEO is attached.
 */
#include "ui/CEOView.h"

#include "economy/ToolMgr.h"
#include "engine/core/Culture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "refdata/RefLanguage.h"
#include "rewards/CEOInfo.h"
#include "scene/DeckNodes.h"
#include "ui/MsgTipWindow.h"
#include "ui/SettingsMgr.h"
#include "ui/SoundMgr.h"
#include "ui/Util.h"

namespace {

constexpr const char* kOwner = "CEOView";

template <typename T>
T* Control(engine::Node* row, const char* path) {
    return deck::FindComponent<T>(row, path, kOwner);
}

// Six significant digits at most: a level times a fraction in single precision ends in digits
// such as "15.000001" that no player should read.
std::string Shown(float value) {
    return engine::culture::FormatGeneral(static_cast<double>(value), 6);
}

}  // namespace

CEOView::CEOView(engine::Node* row) : go(row) {
    imgIcon = Control<engine::ui::Image>(row, "BG/iconBG/icon");
    txtLv = Control<engine::ui::Text>(row, "BG/Text");
    txtTitle = Control<engine::ui::Text>(row, "BG/Text (1)");
    txtDesc = Control<engine::ui::Text>(row, "BG/Text (2)");
    txtCost = Control<engine::ui::Text>(row, "BG/btnCollect/txtCount");
    btnUpgrade = Control<engine::ui::Button>(row, "BG/btnCollect");
    imgLock = deck::FindChild(row, "unactive", kOwner);
    // Hooked once per view, so SetData and Refresh can run any number of times without stacking
    // listeners.
    if (btnUpgrade) btnUpgrade->onClick.AddListener(this, &CEOView::OnUpgrade);
}

// The plus is added by hand, zero included, while a minus comes with the formatted number. A view
// value of 0.05 becomes 5 and reads "+5"; an AwayTime value of 30 is not scaled and reads "+30".
std::string CEOView::SkillValue(const CEOInfo& info, const RefCEOSkill& skill) {
    float v = info.GetViewValue(skill);
    if (skill.CEOSkillType != CEOSkillType::AwayTime) v *= 100;
    return (v >= 0 ? "+" : "") + Shown(v);
}

void CEOView::SetData(CEOInfo* info) {
    ceoInfo = info;
    // A null CEO detaches the card but leaves the row showing what it did; Clear is what hides it.
    if (!info) return;
    if (imgIcon) imgIcon->SetSprite("UI/" + info->GetCEOIcon());
    deck::SetActive(go, true);
    Refresh();
}

void CEOView::Refresh() {
    if (!ceoInfo) return;
    Util::SetTextFormat(txtLv, "Lv {0}", {std::to_string(ceoInfo->Lv)});
    Util::SetText(txtTitle, ceoInfo->GetName());
    std::string lines;
    for (const RefCEOSkill* skill : ceoInfo->skillList) {
        if (!lines.empty()) lines += "\n";
        lines += RefLanguage::GetValueParam(skill->Desc, {SkillValue(*ceoInfo, *skill)});
    }
    Util::SetPlainText(txtDesc, lines);
    Util::SetPlainText(txtCost, ToolMgr::ACNum(ceoInfo->GetCost(), false, 3));
    // Level 0 shows the cover and no button, levels 1 to MAX_LV - 1 show the button, and MAX_LV
    // shows neither.
    if (btnUpgrade)
        deck::SetActive(&btnUpgrade->GetNode(),
                        ceoInfo->Lv >= 1 && ceoInfo->Lv <= CEOInfo::MAX_LV - 1);
    deck::SetActive(imgLock, ceoInfo->Lv <= 0);
}

void CEOView::Clear() {
    ceoInfo = nullptr;
    deck::SetActive(go, false);
}

void CEOView::OnUpgrade() {
    if (!ceoInfo) return;
    if (!ceoInfo->CanUpgrade()) {
        Util::PlayClick();
        MsgTipWindow::Instance().SetTip(DescType::NotEnoughDiamond);
        return;
    }
    SoundMgr::Instance().PlaySound("upgrade");
    SettingsMgr::Instance().Vibrate();
    deck::PopButton(go);
    // The card does not redraw itself here; CEOWindow refreshes its rows on the CEOUpgrade and
    // DiamondChange messages.
    ceoInfo->Upgrade(false);
}
