#include "rewards/CEOMgr.h"

float CEOMgr::GetTypeAddition(CEOSkillType kind) const {
    auto it = additionDic.find(kind);
    return it == additionDic.end() ? 0.0f : it->second;
}
