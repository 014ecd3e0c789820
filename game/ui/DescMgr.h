#pragma once
#include <map>
#include <string>

#include "shell/Singleton.h"

// The fixed refusals of the message bar.
enum class DescType {
    NotEnoughMoney = 0,
    NoAD = 1,
    NotEnoughDiamond = 2,
    GetMoney = 3,
    GetShopItem = 4,
};

// The language key of each refusal.
class DescMgr : public Singleton<DescMgr> {
  public:
    void Init();
    const std::map<DescType, std::string>& DescDic() const { return descDic; }
    // The key of `type`; empty for a value without one.
    std::string Desc(DescType type) const;

  private:
    std::map<DescType, std::string> descDic;
};
