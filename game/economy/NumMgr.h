#pragma once
#include <map>
#include <string>

#include "shell/Args.h"
#include "shell/Singleton.h"

// Hands out the special plane models (15 to 24) brought by plane changes, each once before any
// repeats. The used flags are saved under "USE_NUM_DATA" as "15_False/16_True/...".
class NumMgr : public Singleton<NumMgr> {
  public:
    static constexpr const char* USE_NUM_DATA = "USE_NUM_DATA";
    static constexpr int FIRST_NUM = 15;
    static constexpr int LAST_NUM = 24;

    void Init();
    void Clear();
    // A special model number not handed out in the current round.
    int GetNum();
    // Back to the default text (saved) and an empty map, rebuilt on ResetFinishInit.
    void ResetAll();
    const std::map<int, bool>& NumDic() const { return numDic; }

    static std::string DefaultText();

  private:
    void InitDic();
    void Save();
    void ResetFinishInit(const Args& args);

    std::map<int, bool> numDic;
    std::string m_useNumData;
};
