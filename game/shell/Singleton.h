#pragma once
#include <functional>

// Marker base of every plain singleton.
class ISingleton {
  public:
    virtual ~ISingleton() = default;
};

// Teardown of all singletons, for the test harness and the simulator only: the game itself
// keeps its managers for the whole run.
class Singletons {
  public:
    // Destroys every singleton created so far, newest first.
    static void Reset();
    // Called by Singleton<T> when an instance is created.
    static void Track(std::function<void()> destroy);
};

// A plain singleton: created on first access with T's parameterless constructor.
template <typename T>
class Singleton : public ISingleton {
  public:
    static T& Instance() {
        if (!_instance) {
            _instance = new T();
            Singletons::Track([] {
                delete _instance;
                _instance = nullptr;
            });
        }
        return *_instance;
    }
    static bool Exists() { return _instance != nullptr; }

  protected:
    Singleton() = default;

  private:
    static inline T* _instance = nullptr;
};
