#pragma once
#include <map>
#include <vector>

#include "shell/BroadcastCallBack.h"
#include "shell/Singleton.h"

// The synchronous bus: handlers per key, called in registration order. Delivery works on a copy
// of the list, so handlers may register, unregister and post (depth first) while it runs.
template <typename Key, typename Bus>
class BaseSend : public Singleton<Bus> {
  public:
    void Register(Key key, const BroadcastCallBack& callback) {
        auto& list = broadcastTable[key];
        for (const auto& existing : list)
            if (existing == callback) return;
        list.push_back(callback);
    }

    void Unregister(Key key, const BroadcastCallBack& callback) {
        auto it = broadcastTable.find(key);
        if (it == broadcastTable.end()) return;
        auto& list = it->second;
        for (auto handler = list.begin(); handler != list.end(); ++handler)
            if (*handler == callback) {
                list.erase(handler);
                return;
            }
    }

    void Post(Key key, const Args& args) {
        auto it = broadcastTable.find(key);
        if (it == broadcastTable.end()) return;
        std::vector<BroadcastCallBack> handlers = it->second;
        for (const auto& handler : handlers)
            handler(args);
    }

    size_t HandlerCount(Key key) const {
        auto it = broadcastTable.find(key);
        return it == broadcastTable.end() ? 0 : it->second.size();
    }

  protected:
    std::map<Key, std::vector<BroadcastCallBack>> broadcastTable;
};
