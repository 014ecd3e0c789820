/*
 * Fills a gift tip row; an unknown TipGiftType logs and becomes None.
 */
#include "refdata/RefTipGift.h"

void RefTipGift::ReadColumns() {
    Index = GetInt("Index");
    TipGiftType = GetEnum<::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}
