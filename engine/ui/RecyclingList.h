#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace engine::ui {

class RectTransform;
class ScrollRect;

// A long vertical list in a scroll view that keeps only the rows in sight: rows scrolled out of
// view are reused for the rows scrolling in, and the row callback fills each with its data by
// 1-based position. Sits beside the ScrollRect; rows are made under its content by the row
// factory (or from the `rowTemplate` template) and stacked from the top.
class RecyclingList : public Component {
  public:
    using RowCallback = std::function<void(Node* row, int position)>;
    using RowFactory = std::function<Node*(Node* content)>;

    float rowHeight = 100.0f;
    float spacing = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    std::string rowTemplate;

    void SetRowCallback(RowCallback callback) { callback_ = std::move(callback); }
    void SetRowFactory(RowFactory factory) { factory_ = std::move(factory); }

    int TotalCount() const { return totalCount_; }
    // Sets the number of rows and calls back the rows now shown.
    void SetTotalCount(int count);
    // Calls back every shown row again (the data changed).
    void RefreshCells();
    // Back to the first row, then RefreshCells.
    void RefillCells();

    // Shown rows and their 0-based indexes, for checks.
    std::vector<std::pair<Node*, int>> ShownRows() const;

  protected:
    void LateUpdate() override { UpdateRows(false); }

  private:
    ScrollRect* Scroll() const;
    float Pitch() const;
    RectTransform* SizeContent();
    Node* MakeRow(Node* content);
    void UpdateRows(bool force);

    RowCallback callback_;
    RowFactory factory_;
    int totalCount_ = 0;
    std::vector<Node*> rows_;
    std::vector<int> rowIndex_;  // per pooled row, the index it shows, -1 when hidden
    bool warnedNoRow_ = false;
};

}  // namespace engine::ui
