/*
 * Fills a sign-in row; an empty RewardNum becomes 0 without a message.
 */
#include "refdata/RefSign.h"

void RefSign::ReadColumns() {
    Day = GetInt("Day");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardNum = GetInt("RewardNum");
}
