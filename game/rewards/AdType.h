/*
 * Lists the offers that can be paid for by watching an advertisement. ADMgr hands a kind's name to
 * the advertisement service and also builds the daily count's save key from it, so the spellings
 * must stay as they are.
 */
#pragma once
#include "engine/core/EnumNames.h"

// The reward kind of a rewarded advertisement; its name is the advertisement's placement.
enum class AdType {
    Offline = 0,
    Prestige = 1,
    Spin = 2,
    TipGift = 3,
    FreeUpgrade = 4,
    AD_Change_Plane = 5,
    AD_ExtraDiamond = 6,
    AD_StartBattle = 7,
    AD_Skill_Submarine = 8,
    AD_Skill_Bomb = 9,
    AD_unlock_extra_gain = 10,
    FlyReword_Coin = 11,
    FlyReword_Boost = 12,
    FlyReword_DoubleGain = 13
};

// A new kind needs its name here too, because ADMgr asks for it with every request.
ENUM_NAMES(AdType, {AdType::Offline, "Offline"}, {AdType::Prestige, "Prestige"},
           {AdType::Spin, "Spin"}, {AdType::TipGift, "TipGift"},
           {AdType::FreeUpgrade, "FreeUpgrade"}, {AdType::AD_Change_Plane, "AD_Change_Plane"},
           {AdType::AD_ExtraDiamond, "AD_ExtraDiamond"}, {AdType::AD_StartBattle, "AD_StartBattle"},
           {AdType::AD_Skill_Submarine, "AD_Skill_Submarine"},
           {AdType::AD_Skill_Bomb, "AD_Skill_Bomb"},
           {AdType::AD_unlock_extra_gain, "AD_unlock_extra_gain"},
           {AdType::FlyReword_Coin, "FlyReword_Coin"}, {AdType::FlyReword_Boost, "FlyReword_Boost"},
           {AdType::FlyReword_DoubleGain, "FlyReword_DoubleGain"});
