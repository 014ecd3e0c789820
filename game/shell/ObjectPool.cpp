#include "shell/ObjectPool.h"

#include "engine/scene/Scene.h"
#include "shell/LocalAssetMgr.h"

void ObjectPool::Init() {
    poolTrans = engine::Scene::Current().CreateNode("Pool");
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
            if (!prefab) return nullptr;
            GODic.emplace(name, prefab);
        }
        instance = prefab->Instantiate(parentTrans);
    }

    instance->SetName(instanceName);
    if (isResetPos) {
        instance->SetLocalPosition(engine::Vec3(0.0f));
        instance->SetLocalEulerAngles(engine::Vec3(0.0f));
    }
    instance->SetActive(true);
    return instance;
}

void ObjectPool::Recycle(engine::Node* o, bool isResetParent) {
    if (!o) return;
    poolDic[o->Name()].push_back(o);
    if (isResetParent) o->SetParent(poolTrans, false);
    o->SetActive(false);
}

size_t ObjectPool::IdleCount(const std::string& instanceName) const {
    auto it = poolDic.find(instanceName);
    return it == poolDic.end() ? 0 : it->second.size();
}
