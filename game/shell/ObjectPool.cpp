/*
 * Lends out scene nodes by name and takes them back for reuse. GetGO prefers the longest-waiting
 * idle node and otherwise instantiates a cached template, tagging the new node with a PoolMember.
 * That tag carries the filing name and idle flag which Recycle and Forget rely on. A node is
 * listed in poolDic exactly while its flag is set, unless Clear has emptied the lists, and counts_
 * is adjusted at each hand-out, return and destruction.
 */
#include "shell/ObjectPool.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "shell/LocalAssetMgr.h"

// Marks an instance of the pool: the name it is filed under and whether it is idle. A destroyed
// instance takes itself off the idle list.
class PoolMember : public engine::Component {
  public:
    std::string instanceName;
    bool idle = false;

  protected:
    void OnDestroy() override {
        // A node can be destroyed after the pool itself is gone, hence the check.
        if (ObjectPool::Exists()) ObjectPool::Instance().Forget(*this);
    }
};

// On the pool's root: the pool stops using a root that goes away.
class PoolRoot : public engine::Component {
  protected:
    void OnDestroy() override {
        // Clearing the pointer makes the next PoolTrans call run Init again instead of returning a
        // dead node.
        if (ObjectPool::Exists() && ObjectPool::Instance().poolTrans == &GetNode())
            ObjectPool::Instance().poolTrans = nullptr;
    }
};

void ObjectPool::Init() {
    poolTrans = engine::Scene::Current().Find("Pool");
    // Only a direct child of the scene's root is accepted; a "Pool" nested deeper is ignored and a
    // new one made.
    if (!poolTrans || poolTrans->Parent() != &engine::Scene::Current().Root())
        poolTrans = engine::Scene::Current().CreateNode("Pool");
    poolTrans->GetOrAddComponent<PoolRoot>();
}

engine::Node* ObjectPool::PoolTrans() {
    if (!poolTrans) Init();
    return poolTrans;
}

void ObjectPool::Clear() {
    poolDic.clear();
    GODic.clear();
    allPoolDic.clear();
}

engine::Node* ObjectPool::GetGO(const std::string& path, const std::string& name,
                                engine::Node* parentTrans, bool isResetPos) {
    const std::string instanceName = name + "(Clone)";
    engine::Node* instance = nullptr;

    auto idle = poolDic.find(instanceName);
    // A list stays in the map after its last node is taken, so finding the name is not enough.
    if (idle != poolDic.end() && !idle->second.empty()) {
        instance = idle->second.front();
        idle->second.pop_front();
        instance->SetParent(parentTrans, false);
    } else {
        // Templates are cached by object name alone: the first group path wins.
        auto cached = GODic.find(name);
        std::shared_ptr<const engine::Template> prefab;
        if (cached != GODic.end()) {
            prefab = cached->second;
        } else {
            prefab = LocalAssetMgr::Instance().Load_Prefab(path.empty() ? name : path + "/" + name);
            // A failed load is not cached, so the next request tries again.
            if (!prefab) return nullptr;
            GODic.emplace(name, prefab);
        }
        instance = prefab->Instantiate(parentTrans);
        // The name must be set here, since Recycle and Forget use it to find the list and the
        // counts.
        instance->AddComponent<PoolMember>()->instanceName = instanceName;
        ++counts_[instanceName].created;
    }

    instance->GetComponent<PoolMember>()->idle = false;
    Counts& counts = counts_[instanceName];
    ++counts.inUse;
    // The peak never falls: three out, two returned and one more taken leaves inUse at 2 and
    // peakInUse at 3.
    counts.peakInUse = std::max(counts.peakInUse, counts.inUse);

    instance->SetName(instanceName);
    if (isResetPos) {
        instance->SetLocalPosition(engine::Vec3(0.0f));
        instance->SetLocalEulerAngles(engine::Vec3(0.0f));
    }
    // Activated last, so a reused node already has its parent, name and any reset placement when
    // it wakes.
    instance->SetActive(true);
    return instance;
}

void ObjectPool::Recycle(engine::Node* o) {
    if (!o || o->IsDestroyed()) return;
    PoolMember* member = o->GetComponent<PoolMember>();
    if (!member || member->idle) return;
    // Set before the node is deactivated and moved, so a second Recycle triggered by those steps
    // stops at the check above.
    member->idle = true;
    --counts_[member->instanceName].inUse;
    poolDic[member->instanceName].push_back(o);
    o->SetActive(false);
    o->SetParent(PoolTrans(), false);
}

bool ObjectPool::IsIdle(const engine::Node& o) const {
    const PoolMember* member = o.GetComponent<PoolMember>();
    return member && member->idle;
}

void ObjectPool::Forget(PoolMember& member) {
    Counts& counts = counts_[member.instanceName];
    --counts.created;
    // A node in use is in no idle list, so only the counts change.
    if (!member.idle) {
        --counts.inUse;
        return;
    }
    auto list = poolDic.find(member.instanceName);
    // Left in the list, the destroyed node would be handed out by a later GetGO.
    if (list != poolDic.end()) std::erase(list->second, &member.GetNode());
}

size_t ObjectPool::IdleCount(const std::string& instanceName) const {
    auto it = poolDic.find(instanceName);
    return it == poolDic.end() ? 0 : it->second.size();
}

ObjectPool::Counts ObjectPool::CountsOf(const std::string& instanceName) const {
    // Uses find, as indexing would add the queried name to what InstanceNames returns.
    auto it = counts_.find(instanceName);
    return it == counts_.end() ? Counts{} : it->second;
}

std::vector<std::string> ObjectPool::InstanceNames() const {
    std::vector<std::string> names;
    for (const auto& entry : counts_)
        names.push_back(entry.first);
    return names;
}
