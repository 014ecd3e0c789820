#include "rewards/GuideMgr.h"

#include "shell/LocalSave.h"

void GuideMgr::Init() {
    Provide();
}

bool GuideMgr::IsGuide() const {
    return LocalSave::GetBool("IS_GUIDE", kGuideBuilt);
}
void GuideMgr::SetIsGuide(bool value) {
    LocalSave::SetBool("IS_GUIDE", value);
}
int GuideMgr::GuideNum() const {
    return LocalSave::GetInt("GUIDE_NUM", -1);
}
void GuideMgr::SetGuideNum(int value) {
    LocalSave::SetInt("GUIDE_NUM", value);
}
bool GuideMgr::IsBattleGuide() const {
    return LocalSave::GetBool("IS_BATTLE_GUIDE", true);
}
void GuideMgr::SetIsBattleGuide(bool value) {
    LocalSave::SetBool("IS_BATTLE_GUIDE", value);
}
int GuideMgr::BattleGuideNum() const {
    return LocalSave::GetInt("BATTLE_GUIDE_NUM", 0);
}
void GuideMgr::SetBattleGuideNum(int value) {
    LocalSave::SetInt("BATTLE_GUIDE_NUM", value);
}
