/*
 * Draws numbers at random without repeats until all are used, then starts a new round. numDic
 * holds the working flags and m_useNumData their text form: InitDic turns text into map, and Save
 * turns the map into text and stores it. Init must run first to load the text and register for the
 * reset message; Clear undoes the registration.
 */
#include "economy/NumMgr.h"

#include <vector>

#include "economy/EconomyRandom.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/storage/LogQuote.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"

std::string NumMgr::DefaultText() {
    std::vector<std::string> entries;
    for (int num = FIRST_NUM; num <= LAST_NUM; ++num)
        entries.push_back(std::to_string(num) + "_False");
    return LocalSave::JoinList(entries);
}

void NumMgr::Init() {
    m_useNumData = LocalSave::GetString(USE_NUM_DATA, DefaultText());
    InitDic();
    Send::RegisterMsg(SendType::ResetFinishInit, this, &NumMgr::ResetFinishInit);
}

void NumMgr::Clear() {
    Send::UnregisterMsg(SendType::ResetFinishInit, this, &NumMgr::ResetFinishInit);
}

void NumMgr::InitDic() {
    numDic.clear();
    for (const auto& entry : LocalSave::SplitList(m_useNumData)) {
        auto [numberText, flagText] = LocalSave::SplitPair(entry);
        int number = 0;
        // An entry without a readable number is skipped; any flag other than "True" counts as
        // unused.
        if (!engine::culture::TryParseInt(numberText, number)) continue;
        numDic[number] = flagText == "True";
    }
    if (numDic.empty()) {
        // Without a single number GetNum would have nothing to draw from.
        engine::Log::Error("USE_NUM_DATA holds no plane number: " + engine::LogQuote(m_useNumData));
        m_useNumData = DefaultText();
        LocalSave::SetString(USE_NUM_DATA, m_useNumData);
        // Recurses once at most, since the default text holds ten readable numbers.
        InitDic();
    }
}

void NumMgr::Save() {
    std::vector<std::string> entries;
    for (const auto& [number, used] : numDic)
        entries.push_back(std::to_string(number) + (used ? "_True" : "_False"));
    m_useNumData = LocalSave::JoinList(entries);
    LocalSave::SetString(USE_NUM_DATA, m_useNumData);
}

int NumMgr::GetNum() {
    // After ResetAll the map is empty until ResetFinishInit arrives; a draw in between rebuilds it
    // from the default text.
    if (numDic.empty()) InitDic();
    std::vector<int> free;
    for (const auto& [number, used] : numDic)
        if (!used) free.push_back(number);
    // With ten numbers the eleventh draw lands here. All are free again, so the last number of one
    // round may also be the first of the next.
    if (free.empty()) {
        for (auto& [number, used] : numDic) {
            used = false;
            free.push_back(number);
        }
    }
    int picked = free[EconomyRandom::Range(0, static_cast<int>(free.size()))];
    numDic[picked] = true;
    // Saved on each draw, so a restart continues the round.
    Save();
    return picked;
}

void NumMgr::ResetAll() {
    m_useNumData = DefaultText();
    LocalSave::SetString(USE_NUM_DATA, m_useNumData);
    numDic.clear();
}

void NumMgr::ResetFinishInit(const Args&) {
    InitDic();
}
