/*
 * Ties enumeration values to the texts that table cells hold, for the row getters to look up. A
 * value needs an entry here even if a table gives its number, because TryParseEnumText accepts a
 * number only when a listed value has it.
 */
#pragma once
#include "shell/EnumNames.h"
#include "shell/SendEnums.h"

// Names of the bus enumerations that tables also carry.
ENUM_NAMES(MissionType, {MissionType::Null, "Null"}, {MissionType::UnlockFactory, "UnlockFactory"},
           {MissionType::ReachFloor, "ReachFloor"}, {MissionType::ReachFloorAny, "ReachFloorAny"},
           {MissionType::PlayTime, "PlayTime"}, {MissionType::Earn, "Earn"},
           {MissionType::Spend, "Spend"});
ENUM_NAMES(AchievementType, {AchievementType::Product, "Product"});
ENUM_NAMES(SkillType, {SkillType::Submarine, "Submarine"}, {SkillType::Bomb, "Bomb"});
ENUM_NAMES(TaskType, {TaskType::Nothing, "Nothing"}, {TaskType::SignInDay, "SignInDay"},
           {TaskType::GradeNum, "GradeNum"}, {TaskType::BestScore, "BestScore"},
           {TaskType::GameTimes, "GameTimes"}, {TaskType::ReliveTimes, "ReliveTimes"});
