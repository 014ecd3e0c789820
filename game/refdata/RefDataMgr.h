#pragma once
#include "refdata/BaseRefDataMgr.h"

// The reference tables, loaded once at start-up before any manager starts.
class RefDataMgr : public BaseRefDataMgr {
  public:
    static void InitBasic();
};
