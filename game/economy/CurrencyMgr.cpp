#include "economy/CurrencyMgr.h"

#include "economy/EconomyMath.h"
#include "economy/WorldMgr.h"
#include "shell/LocalSave.h"
#include "shell/Send.h"
#include "shell/SendEnums.h"

CurrencyMgr::CurrencyMgr() {
    Load();
}

void CurrencyMgr::Init() {
    Load();
}

void CurrencyMgr::Load() {
    m_gold = LocalSave::GetDouble(GOLD_KEY, "0");
    m_diamond = LocalSave::GetDouble(DIAMOND_KEY, "0");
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
    SetGold(m_gold + value);
    Send::SendMsg(SendType::MissionValueAdd,
                  Args::Of(MissionType::Earn, value, WorldMgr::Instance().CurWorldID()));
}

void CurrencyMgr::MinusGold(double value) {
    SetGold(m_gold - value);
    Send::SendMsg(SendType::MissionValueAdd,
                  Args::Of(MissionType::Spend, value, WorldMgr::Instance().CurWorldID()));
}

void CurrencyMgr::ResetAll() {
    SetGold(0);
    SetDiamond(0);
}
