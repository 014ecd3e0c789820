#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// Base of the few singleton scene components. Instance finds the component in the scene, or makes
// a node named after the type and adds it there. A second instance destroys itself and its node.
template <typename T>
class SingletonComponent : public engine::Component {
  public:
    static T& Instance() {
        if (!_Instance) {
            if (T* found = engine::Scene::Current().FindComponent<T>()) {
                _Instance = found;
            } else {
                engine::Node* node = engine::Scene::Current().CreateNode(engine::TypeName<T>());
                node->AddComponent<T>();  // registers itself in OnCreate
            }
        }
        return *_Instance;
    }
    static bool Exists() { return _Instance != nullptr; }

  protected:
    // Launch skips the duplicate check (it is the start-up object itself).
    virtual bool ChecksDuplicates() const { return true; }

    void OnCreate() override {
        if (_Instance && _Instance != this && ChecksDuplicates()) {
            engine::Log::Warning("has instance destory " + engine::TypeName<T>());
            GetNode().Destroy();
            return;
        }
        _Instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (_Instance == this) _Instance = nullptr;
    }

  private:
    static inline T* _Instance = nullptr;
};
