/*
 * Fills a boost row; an unknown BoostType logs and becomes Boost_x2.
 */
#include "refdata/RefBoost.h"

void RefBoost::ReadColumns() {
    Index = GetInt("Index");
    BoostType = GetEnum<::BoostType>("BoostType");
    Multiple = GetFloat("Multiple");
    Time = GetInt("Time");
    IconStr = GetString("IconStr");
}
