/*
 * Holds the enumerations that bus messages pass as arguments and gives six of them text names for
 * tables, saves and logs. A sender packs a value with Args::Of and a handler reads it back by
 * position, as BattleWindow does with ADType and GuideType, so both ends must agree on the type.
 * Every enumerator has an explicit number, so inserting one does not shift the others.
 */
#pragma once
#include "engine/core/EnumNames.h"

// Enumerations the bus carries as message arguments.
enum class ADType { Speed = 0, DoubleGain = 1 };
enum class CurrencyType { Gold = 0, Diamond = 1 };
enum class DarkType {
    ChangeWorld = 0,
    Map = 1,
    BackToMain = 2,
    Battle = 3,
    BackToMap = 4,
    ResetWorld = 5
};
enum class GuideType { NormalGuide = 0, MapGuide = 1 };
// The numbers have gaps, 0 to 3 and then 100, 200 and 300, so a value cannot serve as an array
// index or a loop counter.
enum class MissionType {
    Null = 0,
    UnlockFactory = 1,
    ReachFloor = 2,
    ReachFloorAny = 3,
    PlayTime = 100,
    Earn = 200,
    Spend = 300
};
enum class AchievementType { Product = 0 };
enum class TutorialType {
    DragCtrl = 0,
    UnlockNest = 1,
    PickUpEgg = 2,
    ToSale = 3,
    ToGYM = 4,
    SpeedUp = 5
};
enum class TaskType {
    Nothing = 0,
    SignInDay = 1,
    GradeNum = 2,
    BestScore = 3,
    GameTimes = 4,
    ReliveTimes = 5
};
enum class SkillType { Submarine = 0, Bomb = 1 };

// Names of the enumerations that tables and saves also carry.
ENUM_NAMES(MissionType, {MissionType::Null, "Null"}, {MissionType::UnlockFactory, "UnlockFactory"},
           {MissionType::ReachFloor, "ReachFloor"}, {MissionType::ReachFloorAny, "ReachFloorAny"},
           {MissionType::PlayTime, "PlayTime"}, {MissionType::Earn, "Earn"},
           {MissionType::Spend, "Spend"});
ENUM_NAMES(AchievementType, {AchievementType::Product, "Product"});
ENUM_NAMES(SkillType, {SkillType::Submarine, "Submarine"}, {SkillType::Bomb, "Bomb"});
ENUM_NAMES(TaskType, {TaskType::Nothing, "Nothing"}, {TaskType::SignInDay, "SignInDay"},
           {TaskType::GradeNum, "GradeNum"}, {TaskType::BestScore, "BestScore"},
           {TaskType::GameTimes, "GameTimes"}, {TaskType::ReliveTimes, "ReliveTimes"});
// Written by hand next to the enum: an enumerator added above needs its own pair here.
ENUM_NAMES(TutorialType, {TutorialType::DragCtrl, "DragCtrl"},
           {TutorialType::UnlockNest, "UnlockNest"}, {TutorialType::PickUpEgg, "PickUpEgg"},
           {TutorialType::ToSale, "ToSale"}, {TutorialType::ToGYM, "ToGYM"},
           {TutorialType::SpeedUp, "SpeedUp"});
// Named in log lines.
ENUM_NAMES(DarkType, {DarkType::ChangeWorld, "ChangeWorld"}, {DarkType::Map, "Map"},
           {DarkType::BackToMain, "BackToMain"}, {DarkType::Battle, "Battle"},
           {DarkType::BackToMap, "BackToMap"}, {DarkType::ResetWorld, "ResetWorld"});
