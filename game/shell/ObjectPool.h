#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "shell/Singleton.h"

class PoolMember;

// Hands out instances of named scene objects, reusing idle ones first-in first-out per name.
// Idle instances wait inactive under the pool's root, never under their last holder: a holder's
// children are the instances in use, and a holder that goes away cannot take an idle instance
// with it. An instance that is destroyed leaves the pool, and giving back an instance that is
// already idle changes nothing, so one instance never reaches two users.
class ObjectPool : public Singleton<ObjectPool> {
  public:
    // The scene's root object "Pool" holds the idle instances (made when the scene has none).
    void Init();
    void Clear();

    // The one real hand-out; every Get form ends here. nullptr when the template is missing.
    engine::Node* GetGO(const std::string& path, const std::string& name, engine::Node* parentTrans,
                        bool isResetPos);
    engine::Node* Get(const std::string& name, engine::Node* parentTrans, bool isResetPos = false) {
        return GetGO("", name, parentTrans, isResetPos);
    }
    engine::Node* Get(const std::string& name, bool isResetPos = false) {
        return GetGO("", name, PoolTrans(), isResetPos);
    }
    engine::Node* Get(const std::string& path, const std::string& name, engine::Node* parentTrans,
                      bool isResetPos = false) {
        return GetGO(path, name, parentTrans, isResetPos);
    }
    engine::Node* Get(const std::string& path, const std::string& name, bool isResetPos = false) {
        return GetGO(path, name, PoolTrans(), isResetPos);
    }
    // A folder and a name given as two literals: without these the second literal would turn
    // into the flag of the name-only form.
    engine::Node* Get(const std::string& path, const char* name, engine::Node* parentTrans,
                      bool isResetPos = false) {
        return GetGO(path, name, parentTrans, isResetPos);
    }
    engine::Node* Get(const std::string& path, const char* name, bool isResetPos = false) {
        return GetGO(path, name, PoolTrans(), isResetPos);
    }

    // Gives an instance back: it is deactivated and moved under the pool's root, keeping its
    // local placement. Objects the pool did not hand out, and idle ones, are left alone.
    void Recycle(engine::Node* o);
    bool IsIdle(const engine::Node& o) const;

    engine::Node* GetTrans() { return PoolTrans(); }
    engine::Node* PoolTrans();
    // Idle instances waiting under an instance name, for tests and the benchmarks.
    size_t IdleCount(const std::string& instanceName) const;

    // How many instances of an instance name exist, are handed out now, and were handed out at
    // most at once.
    struct Counts {
        int created = 0;
        int inUse = 0;
        int peakInUse = 0;
    };
    Counts CountsOf(const std::string& instanceName) const;
    // Every instance name handed out so far, in name order.
    std::vector<std::string> InstanceNames() const;

  private:
    friend class PoolMember;
    friend class PoolRoot;
    void Forget(PoolMember& member);

    std::map<std::string, std::deque<engine::Node*>> poolDic;
    std::map<std::string, std::shared_ptr<const engine::Template>> GODic;
    std::map<std::string, std::deque<engine::Node*>> allPoolDic;
    std::map<std::string, Counts> counts_;
    engine::Node* poolTrans = nullptr;
};
