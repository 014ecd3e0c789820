/*
 * Binds one landing strip's model to its panel and turns clicks into model calls. SetData looks up
 * the widgets, adds the two click listeners and ends with a first Refresh; Clear takes the
 * listeners off again and unbinds the strip. Refresh pulls values from the model and compares them
 * with the shown ones before it rewrites a text, so it can be called often. The click handlers do
 * not call Refresh themselves.
 */
#include "scene/LandingStripUI.h"

#include "economy/LandStripInfo.h"
#include "economy/ToolMgr.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/Haptics.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/DeckNodes.h"
#include "ui/ColorMgr.h"
#include "ui/PopInOut.h"
#include "ui/ResetFloorWindow.h"
#include "ui/SoundMgr.h"
#include "ui/WindowMgr.h"

namespace {
constexpr const char* kOwner = "LandingStripUI";
}

void LandingStripUI::SetData(engine::Node* panel, LandStripInfo* strip) {
    info = strip;
    txtGain = deck::FindComponent<engine::ui::Text>(panel, "txtGain", kOwner);
    txtLevel = deck::FindComponent<engine::ui::Text>(panel, "txtLevel", kOwner);
    if (engine::Node* row = deck::FindChild(panel, "stars", kOwner))
        for (int i = 0; i < STAR_COUNT && i < row->ChildCount(); ++i)
            stars[static_cast<size_t>(i)] = row->Child(i)->Find("on");
    imgRank = deck::FindComponent<engine::ui::Image>(panel, "imgRank", kOwner);
    btnUpgrade = deck::FindComponent<engine::ui::Button>(panel, "btnUpgrade", kOwner);
    // The same node as btnUpgrade, read here for its Image so that Refresh can recolour the
    // button.
    imgUpgrade = deck::FindComponent<engine::ui::Image>(panel, "btnUpgrade", kOwner);
    shadow = deck::FindComponent<engine::ui::Image>(panel, "shadow", kOwner);
    txtCost = deck::FindComponent<engine::ui::Text>(panel, "txtCost", kOwner);
    if (engine::Node* fx = deck::FindChild(panel, "moneyFX", kOwner))
        moneyFX = fx->GetComponentInChildren<engine::ParticleSystem>(true);
    max = deck::FindChild(panel, "max", kOwner);
    btnPrestige = deck::FindComponent<engine::ui::Button>(panel, "btnPrestige", kOwner);
    if (btnUpgrade) btnUpgrade->onClick.AddListener(this, &LandingStripUI::OnUpgrade);
    if (btnPrestige) btnPrestige->onClick.AddListener(this, &LandingStripUI::OnPrestige);
    // No strip value is expected to be -1, so the Refresh below writes every text again for the
    // new strip, even if the panel showed another one before.
    shownGain_ = shownCost_ = -1;
    shownLevel_ = shownRank_ = -1;
    Refresh();
}

// With info null, Refresh and both click handlers return at once, so the widget pointers left in
// place are not used by them. Nulling the buttons makes a second Clear harmless.
void LandingStripUI::Clear() {
    if (btnUpgrade) btnUpgrade->onClick.RemoveListener(this, &LandingStripUI::OnUpgrade);
    if (btnPrestige) btnPrestige->onClick.RemoveListener(this, &LandingStripUI::OnPrestige);
    btnUpgrade = btnPrestige = nullptr;
    info = nullptr;
}

bool LandingStripUI::IsFinished() const {
    return info && info->Level() >= LineInfo::MAX_LEVEL && info->CheckPrestigeMax();
}

void LandingStripUI::Refresh() {
    if (!info) return;
    double gain = info->GetGain();
    // Exact comparison of doubles is enough, because shownGain_ is a stored copy of an earlier
    // GetGain result and not a separately computed value.
    if (gain != shownGain_) {
        deck::SetText(txtGain, ToolMgr::ACNum(gain, false, 3));
        shownGain_ = gain;
    }
    if (info->Level() != shownLevel_) {
        shownLevel_ = info->Level();
        deck::SetText(txtLevel, deck::FormatKey("Lv {0}", std::to_string(shownLevel_)));
    }
    // The first `step` stars are lit: a step of 3 turns on stars 0, 1 and 2 and turns off 3 and 4.
    int step = info->GetShowStep();
    for (int i = 0; i < STAR_COUNT; ++i)
        deck::SetActive(stars[static_cast<size_t>(i)], i < step);
    int rank = info->PrestigeLv();
    if (imgRank) {
        deck::SetActive(&imgRank->GetNode(), rank > 0);
        // Rank 0 has no sprite and hides the image. For higher ranks the sprite name is built only
        // when the rank has changed.
        if (rank > 0 && rank != shownRank_)
            imgRank->SetSprite("UI/rank/ranking" + std::to_string(rank));
    }
    shownRank_ = rank;

    bool finished = IsFinished();
    deck::SetActive(max, finished);
    if (finished) {
        deck::SetText(txtCost, "--");
        // The text now holds "--" and no price, so the stored cost is dropped; the next real price
        // then counts as a change and is written.
        shownCost_ = -1;
    } else if (double cost = info->GetUpgradeCost(); cost != shownCost_) {
        deck::SetText(txtCost, ToolMgr::ACNum(cost, false, 3));
        shownCost_ = cost;
    }
    const ColorMgr::ButtonColors& colors = ColorMgr::Buy(!finished && info->CheckCanUpgrade());
    deck::SetColor(imgUpgrade, colors.button);
    deck::SetColor(shadow, colors.shadow);
    // Shown at the top level while prestige steps remain. IsFinished needs the same level with no
    // steps left, so the button and the `max` mark exclude each other.
    if (btnPrestige)
        PopInOut::Set(&btnPrestige->GetNode(),
                      info->Level() >= LineInfo::MAX_LEVEL && !info->CheckPrestigeMax());
}

void LandingStripUI::OnUpgrade() {
    // The button stays clickable when grey, so the condition is tested again at the click; a
    // refused click just plays the plain sound.
    if (!info || !info->CheckCanUpgrade()) {
        SoundMgr::Instance().PlaySound("click");
        return;
    }
    SoundMgr::Instance().PlaySound("upgrade");
    engine::Haptics::LightTap();
    info->Upgrade();
    if (btnUpgrade) deck::PopButton(&btnUpgrade->GetNode());
    if (moneyFX) moneyFX->Play();
}

void LandingStripUI::OnPrestige() {
    if (!info) return;
    SoundMgr::Instance().PlaySound("click");
    engine::Haptics::LightTap();
    if (btnPrestige) deck::PopButton(&btnPrestige->GetNode());
    // The prestige is not carried out here: the window is opened first and then told which strip
    // it is about.
    WindowMgr::Instance().OpenWindow<ResetFloorWindow>();
    ResetFloorWindow::Instance().SetData(info);
}
