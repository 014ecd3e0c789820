#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
#include "shell/Singleton.h"

// Hands out instances of named scene objects, reusing idle ones first-in first-out per name.
class ObjectPool : public Singleton<ObjectPool> {
  public:
    void Init();
    void Clear();

    // The one real hand-out; every Get form ends here. nullptr when the template is missing.
    engine::Node* GetGO(const std::string& path, const std::string& name, engine::Node* parentTrans,
                        bool isResetPos);
    engine::Node* Get(const std::string& name, engine::Node* parentTrans, bool isResetPos = false) {
        return GetGO("", name, parentTrans, isResetPos);
    }
    engine::Node* Get(const std::string& name, bool isResetPos = false) {
        return GetGO("", name, poolTrans, isResetPos);
    }
    engine::Node* Get(const std::string& path, const std::string& name, engine::Node* parentTrans,
                      bool isResetPos = false) {
        return GetGO(path, name, parentTrans, isResetPos);
    }
    engine::Node* Get(const std::string& path, const std::string& name, bool isResetPos = false) {
        return GetGO(path, name, poolTrans, isResetPos);
    }

    void Recycle(engine::Node* o, bool isResetParent = false);

    engine::Node* GetTrans() const { return poolTrans; }
    engine::Node* PoolTrans() const { return poolTrans; }
    // Idle instances waiting under an instance name, for tests and the benchmarks.
    size_t IdleCount(const std::string& instanceName) const;

  private:
    std::map<std::string, std::deque<engine::Node*>> poolDic;
    std::map<std::string, std::shared_ptr<const engine::Template>> GODic;
    std::map<std::string, std::deque<engine::Node*>> allPoolDic;
    engine::Node* poolTrans = nullptr;
};
