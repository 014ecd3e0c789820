#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/FightView.h"
#include "shell/Args.h"
#include "shell/Singleton.h"

class BattleProjectile;
class FightUnit;

// The battle on screen: the battle scene of the level fought, an object for every unit and
// projectile of the fight's stage kept on its place each frame, and the stage's effects played.
class FightViewMgr : public Singleton<FightViewMgr> {
  public:
    FightView view;

    void Init();
    void Clear();
    // The frame step: every object follows its unit or projectile.
    void Update();
    engine::Node* GetCameraPos() const { return view.GetCameraPos(); }
    bool HasBattle() const { return view.itemGO != nullptr; }

  private:
    void Listen(bool listen);
    void CreateBattle(const Args& args);
    void ClearFight(const Args& args);
    void CopyLayout();
    void BindUnits();
    void BindUnit(FightUnit& unit, const char* prefab, bool enemy);
    void Spawn(BattleProjectile* projectile);
    void Recycle(BattleProjectile* projectile);
    void Effect(const std::string& name, engine::Vec3 position);
    void ClearObjects();

    bool registered_ = false;
    int colorRank_ = 0;
    std::vector<engine::Node*> unitObjects_;
    std::unordered_map<BattleProjectile*, engine::Node*> flying_;
};
