#include "shell/Singleton.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Destroyers() {
    static std::vector<std::function<void()>> destroyers;
    return destroyers;
}
}  // namespace

void Singletons::Track(std::function<void()> destroy) {
    Destroyers().push_back(std::move(destroy));
}

void Singletons::Reset() {
    // A destructor may touch another singleton and so create it anew: keep going until none is
    // left.
    auto& destroyers = Destroyers();
    while (!destroyers.empty()) {
        auto destroy = std::move(destroyers.back());
        destroyers.pop_back();
        destroy();
    }
}
