/*
 * Keeps the gold and diamond balances. Gains and payments go through SetGold or SetDiamond, which
 * bound the value, save it and then announce it. After that, gold amounts go to the missions with
 * the current world's ID, and diamond amounts go into the ledger. Load fills the fields directly
 * and so announces nothing.
 */
#include "economy/CurrencyMgr.h"

#include "economy/EconomyMath.h"
#include "economy/WorldMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

void CurrencyMgr::Init() {
    Load();
}

void CurrencyMgr::Load() {
    m_gold = LocalSave::GetDoubleInRange(GOLD_KEY, "0", 0, economy::MAX_MONEY);
    m_diamond = LocalSave::GetDoubleInRange(DIAMOND_KEY, "0", 0, economy::MAX_MONEY);
}

void CurrencyMgr::SetGold(double value) {
    m_gold = economy::FiniteMoney(value);
    LocalSave::SetDouble(GOLD_KEY, m_gold);
    Send::SendMsg(SendType::GoldChange);
}

void CurrencyMgr::SetDiamond(double value) {
    m_diamond = economy::FiniteMoney(value);
    LocalSave::SetDouble(DIAMOND_KEY, m_diamond);
    Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::AddCoin(double value) {
    // The balance changes first, so receivers of the mission message already read the new one.
    SetGold(m_gold + value);
    Send::SendMsg(SendType::MissionValueAdd,
                  Args::Of(MissionType::Earn, value, WorldMgr::Instance().CurWorldID()));
}

void CurrencyMgr::MinusGold(double value) {
    SetGold(m_gold - value);
    Send::SendMsg(SendType::MissionValueAdd,
                  Args::Of(MissionType::Spend, value, WorldMgr::Instance().CurWorldID()));
}

void CurrencyMgr::AddDiamond(double value, DiamondSource source) {
    SetDiamond(m_diamond + value);
    ledger_.Earn(source, value);
}

void CurrencyMgr::MinusDiamond(double value, DiamondSource source) {
    SetDiamond(m_diamond - value);
    ledger_.Spend(source, value);
}

// Uses the setters, so the zeros are saved and announced; the ledger keeps its entries.
void CurrencyMgr::ResetAll() {
    SetGold(0);
    SetDiamond(0);
}
