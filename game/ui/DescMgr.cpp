/*
 * Holds a fixed table from refusal to text key; Init has to run before Desc, which until then
 * finds nothing and returns an empty string.
 */
#include "ui/DescMgr.h"

void DescMgr::Init() {
    // Assigning the whole map makes a repeated Init harmless.
    descDic = {
        {DescType::NotEnoughMoney, "Not Enough Money"},
        {DescType::NoAD, "Please wait, AD not ready"},
        {DescType::NotEnoughDiamond, "Not Enough Diamond"},
        {DescType::GetMoney, "Please wait, AD not ready"},
        {DescType::GetShopItem, "Please wait, AD not ready"},
    };
}

std::string DescMgr::Desc(DescType type) const {
    auto it = descDic.find(type);
    return it == descDic.end() ? std::string() : it->second;
}
