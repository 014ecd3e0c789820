#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "shell/ObjectPool.h"

class LineInfo;

// The fixed line views of an area (strips, flyways). Lines are offered in index order, so view k
// is bound to line k, on a pooled object of its own under the area's holder.
template <typename View, int N>
class LineViewList {
  public:
    int BoundCount() const {
        int count = 0;
        for (const View& view : views_)
            if (!view.CheckNull()) ++count;
        return count;
    }
    // View `index` while it is bound, else nullptr.
    View* Get(int index) {
        if (index < 0 || index >= N) return nullptr;
        View& view = views_[static_cast<size_t>(index)];
        return view.CheckNull() ? nullptr : &view;
    }
    template <typename Action>
    void ForEachBound(Action action) {
        for (View& view : views_)
            if (!view.CheckNull()) action(view);
    }
    // Binds the next view to `line` on a new object `name` under `holder` at `position`.
    void BindNext(engine::Node* holder, const std::string& name, LineInfo* line,
                  const engine::Vec3& position) {
        int k = BoundCount();
        if (k >= N || !line || !holder) return;
        engine::Node* node = ObjectPool::Instance().Get("Item", name, holder);
        if (!node) return;
        node->SetLocalPosition(position);
        node->SetLocalEulerAngles(engine::Vec3(0.0f));
        views_[static_cast<size_t>(k)].SetData(node, line);
    }
    void ClearAll() {
        ForEachBound([](View& view) { view.Clear(); });
    }

  private:
    std::array<View, N> views_;
};
