/*
 * Fills a guide tip row; unknown enum names log and fall back to Upgrade and Sigle.
 */
#include "refdata/RefTipGuide.h"

void RefTipGuide::ReadColumns() {
    Index = GetInt("Index");
    TipGuideType = GetEnum<::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    TipGuildShowType = GetEnum<::TipGuildShowType>("TipGuildShowType");
    Time = GetFloat("Time");
}
