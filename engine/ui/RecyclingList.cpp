/*
 * Maps the scroll offset of the content to a range of row indexes and shows that range with a
 * small pool of reused nodes. Each update sizes the content for the whole list, grows the pool if
 * needed, then places and fills the rows in range and hides the rest. LateUpdate runs this
 * unforced, so rows already right are left alone, while changes to the count or data force the
 * callback for the rows shown.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

ScrollRect* RecyclingList::Scroll() const {
    return GetNode().GetComponent<ScrollRect>();
}

void RecyclingList::SetTotalCount(int count) {
    totalCount_ = std::max(0, count);
    UpdateRows(true);
}

void RecyclingList::RefreshCells() {
    UpdateRows(true);
}

void RecyclingList::RefillCells() {
    if (ScrollRect* scroll = Scroll()) {
        SizeContent();  // the content's height first, so that the top is the right place
        scroll->ScrollToTop();
    }
    UpdateRows(true);
}

std::vector<std::pair<Node*, int>> RecyclingList::ShownRows() const {
    std::vector<std::pair<Node*, int>> shown;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rowIndex_[i] >= 0) shown.emplace_back(rows_[i], rowIndex_[i]);
    std::sort(shown.begin(), shown.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    return shown;
}

Node* RecyclingList::MakeRow(Node* content) {
    Node* row = nullptr;
    if (factory_) {
        row = factory_(content);
    } else if (!rowTemplate.empty() && Resources::HasCurrent()) {
        if (auto made = Resources::Current().LoadTemplate(rowTemplate))
            row = made->Instantiate(content);
    }
    // Logged once, since UpdateRows tries again on later frames while the pool is short.
    if (!row && !warnedNoRow_) {
        Log::Error("RecyclingList " + GetNode().Path() + " cannot make a row from \"" +
                   rowTemplate + "\"");
        warnedNoRow_ = true;
    }
    if (row && row->Parent() != content) row->SetParent(content, false);
    return row;
}

float RecyclingList::Pitch() const {
    // At least 1, because UpdateRows divides by it.
    return std::max(rowHeight + spacing, 1.0f);
}

RectTransform* RecyclingList::SizeContent() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return nullptr;
    // Rows hang from the top of a content as wide as the view and as tall as all of them.
    if (content->anchorMin != Vec2(0.0f, 1.0f) || content->anchorMax != Vec2(1.0f) ||
        content->pivot != Vec2(0.5f, 1.0f)) {
        content->SetAnchors(Vec2(0.0f, 1.0f), Vec2(1.0f), Vec2(0.5f, 1.0f));
        content->sizeDelta.x = 0;
    }
    // The last row has no spacing after it: 10 rows of 100 with spacing 10 take 10 * 110 - 10 =
    // 1090, plus padding.
    content->sizeDelta.y =
        paddingTop + paddingBottom + (totalCount_ > 0 ? totalCount_ * Pitch() - spacing : 0.0f);
    return content;
}

void RecyclingList::UpdateRows(bool force) {
    RectTransform* content = SizeContent();
    RectTransform* viewport = content ? Scroll()->Viewport() : nullptr;
    if (!content || !viewport) return;
    float pitch = Pitch();

    float viewHeight = viewport->Size().y;
    // One more than fills the view, as rows can be cut at both edges: 500 / 110 rounds up to 5, so
    // 6 slots.
    int slots = static_cast<int>(std::ceil(viewHeight / pitch)) + 1;
    float scrolled = content->AnchoredPosition().y;  // how far the content has moved up
    // Scrolled 250 with paddingTop 20 and pitch 110 gives floor(230 / 110) = 2. The clamp holds
    // the index in range while the content is pulled past an end.
    int first = std::clamp(static_cast<int>(std::floor((scrolled - paddingTop) / pitch)), 0,
                           std::max(totalCount_ - 1, 0));
    int end = std::min(totalCount_, first + slots);

    // The pool grows but does not shrink. Growing it changes i mod pool, so a shown row may move
    // to another slot and be filled again: row 8 goes from slot 2 of 6 to slot 1 of 7.
    while (static_cast<int>(rows_.size()) < std::min(slots, totalCount_)) {
        Node* row = MakeRow(&content->GetNode());
        if (!row) break;
        rows_.push_back(row);
        rowIndex_.push_back(-1);
    }
    if (rows_.empty()) return;
    int pool = static_cast<int>(rows_.size());

    // Row i always uses slot i mod pool, so scrolling by one row refills one row.
    std::vector<bool> used(rows_.size(), false);
    // The bound on pool matters when rows could not be made: further indexes would wrap round and
    // overwrite slots filled in this pass.
    for (int i = first; i < end && i < first + pool; ++i) {
        auto slot = static_cast<std::size_t>(i % pool);
        used[slot] = true;
        Node* row = rows_[slot];
        if (rowIndex_[slot] == i && !force && row->ActiveSelf()) continue;
        if (auto* rect = row->GetOrAddComponent<RectTransform>()) {
            rect->anchorMin = Vec2(0.0f, 1.0f);
            rect->anchorMax = Vec2(1.0f);
            rect->pivot = Vec2(0.5f, 1.0f);
            rect->sizeDelta = Vec2(0.0f, rowHeight);
            // Set after the anchors and pivot, so that the position counts from the content's top
            // edge. Row 3 with paddingTop 20 and pitch 110 sits at -350.
            rect->SetAnchoredPosition(Vec2(0.0f, -(paddingTop + static_cast<float>(i) * pitch)));
        }
        row->SetActive(true);
        rowIndex_[slot] = i;
        // Runs once the row is placed, active and recorded.
        if (callback_) callback_(row, i + 1);
    }
    for (std::size_t slot = 0; slot < rows_.size(); ++slot)
        if (!used[slot]) {
            if (rows_[slot]->ActiveSelf()) rows_[slot]->SetActive(false);
            // Forgetting the index makes the callback run again when the slot is next used.
            rowIndex_[slot] = -1;
        }
}

}  // namespace engine::ui
