/*
 * Empties the list before building, so repeated calls still leave seven ships.
 */
#include "economy/FrigateInfo.h"

void FrigateInfo::InitList() {
    infoList.clear();
    for (int k = 0; k < FRIGATE_COUNT; ++k)
        infoList.push_back(std::make_unique<ShipInfo>(worldIndex, k, FRIGATE_COUNT, refIndex));
}
