/*
 * Fills a wheel slot row; an empty Probability becomes weight 0.
 */
#include "refdata/RefSpin.h"

void RefSpin::ReadColumns() {
    Index = GetInt("Index");
    RewardType = GetEnum<::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}
