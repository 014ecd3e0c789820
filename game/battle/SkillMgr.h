#pragma once
#include <map>
#include <memory>
#include <vector>

#include "battle/SkillInfo.h"
#include "shell/Args.h"
#include "shell/Singleton.h"

// The battle skills of every world, one per skill-table row in table order.
class SkillMgr : public Singleton<SkillMgr> {
  public:
    using SkillList = std::vector<std::unique_ptr<SkillInfo>>;
    std::map<int, SkillList> infoDic;
    // Raised by ResetAll before the skills are destroyed: the views bound to them let go.
    ModelEvent<> resetAction;

    void Init();
    void Clear();
    void InitDic();
    // The frame step: every skill of every world.
    void Update();
    void Update(float dt);
    // The current world's skills; empty when it has none.
    const SkillList& GetCurList() const;
    // The world reset: every skill back to its start, then the registry emptied.
    void ResetAll();

  private:
    void Listen(bool listen);
    void IncreaseWorld(const Args& args);
    void SaveGame(const Args& args);
    void CheckSkillUnlock(const Args& args);
    void MinusOfflineTime(const Args& args);
    void ResetFinishInit(const Args& args);
};
