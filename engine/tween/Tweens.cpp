/*
 * Keeps the tweens in one shared list and advances them on each Step, from Begin through eased
 * Apply calls to completion. A Tween handle holds an id that is looked up on each call, so calls
 * on an ended tween do nothing. Killing or finishing only marks a record dead; Compact, run by
 * Step and Clear, removes it later and keeps it for reuse. Nothing here locks, so all calls must
 * come from one thread.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/TweenLifeline.h"

namespace engine {
namespace {

struct Record {
    std::uint64_t id = 0;
    std::unique_ptr<TweenAction> action;
    float duration = 0;
    float elapsed = 0;
    Ease ease = kDefaultEase;
    // Compared as an address and never read through, so it can be any object that groups tweens.
    // boundNode is separate: it decides whose destruction ends the tween.
    const void* target = nullptr;
    const Node* boundNode = nullptr;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool dead = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
};

// Records are held by pointer so that a Record reference stays valid when a callback starts a
// tween and the vector grows.
struct State {
    std::vector<std::unique_ptr<Record>> records;  // in creation order, so by id
    std::vector<std::unique_ptr<Record>> dead;     // being emptied
    std::vector<std::unique_ptr<Record>> spare;    // emptied, for the next tweens
    std::uint64_t nextId = 1;
    bool stepping = false;
};

State& S() {
    static State state;
    return state;
}

// The binary search needs the records sorted by id, which appending rising ids and an
// order-keeping Compact ensure. Ids are not reused, so an old handle cannot reach a recycled
// record. Dead records count as gone even while still listed.
Record* Find(std::uint64_t id) {
    auto& records = S().records;
    auto it = std::lower_bound(records.begin(), records.end(), id,
                               [](const std::unique_ptr<Record>& record, std::uint64_t value) {
                                   return record->id < value;
                               });
    return it == records.end() || (*it)->id != id || (*it)->dead ? nullptr : it->get();
}

// Sums of frame times fall a hair short of the duration; that must not cost a frame.
constexpr float kTimeTolerance = 1e-4f;

float Progress(const Record& record) {
    // This test also catches a zero duration before the division. For a duration of 0.5, an
    // elapsed time of 0.49995 already counts as the end.
    if (record.elapsed >= record.duration - kTimeTolerance) return 1.0f;
    return record.elapsed / record.duration;
}

void Finish(Record& record) {
    // Marked before the callback, which therefore sees this tween as ended and cannot finish it a
    // second time.
    record.dead = true;
    if (record.onComplete) {
        // Moved out first: it runs once, whatever it does to this or other tweens.
        auto callback = std::move(record.onComplete);
        // The record must not be touched after this call: the callback may call Clear, which can
        // empty it.
        callback();
    }
}

// A tween killed before its first step has not begun, and Apply may rely on what Begin sets up,
// such as the path of PathAction. The ease is bypassed: Apply gets exactly 1.
void JumpToEnd(Record& record) {
    if (!record.started) {
        record.started = true;
        record.action->Begin();
    }
    record.elapsed = record.duration;
    record.action->Apply(1.0f);
}

// Drops dead records; their actions and callbacks are destroyed after the list is consistent
// again, one record at a time, so that what a destruction does to tweens finds the lists in
// order. The emptied records serve the next tweens.
void Compact() {
    State& state = S();
    auto& records = state.records;
    std::size_t kept = 0;
    // Survivors slide down in order, as Find needs: if the second of three is dead, the third
    // moves to slot 1 and the list shrinks to two.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i]->dead)
            state.dead.push_back(std::move(records[i]));
        else if (kept++ != i)
            records[kept - 1] = std::move(records[i]);
    }
    records.resize(kept);
    while (!state.dead.empty()) {
        std::unique_ptr<Record> record = std::move(state.dead.back());
        state.dead.pop_back();
        *record = Record{};
        state.spare.push_back(std::move(record));
    }
}

// Goes by index and rereads the size, so a visit may append records but must not remove them. A
// null target matches nothing, so tweens without a target are not touched as a group.
template <typename Visit>
int ForTarget(const void* target, Visit visit) {
    if (!target) return 0;
    int touched = 0;
    auto& records = S().records;
    for (size_t i = 0; i < records.size(); ++i) {
        Record& record = *records[i];
        if (record.dead || record.target != target) continue;
        visit(record);
        ++touched;
    }
    return touched;
}

}  // namespace

bool Tween::IsActive() const {
    return Find(id_) != nullptr;
}

bool Tween::IsPlaying() const {
    Record* record = Find(id_);
    return record && !record->paused;
}

Tween& Tween::SetEase(Ease ease) {
    if (Record* record = Find(id_)) record->ease = ease;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (Record* record = Find(id_)) record->unscaled = unscaled;
    return *this;
}

// Replaces an earlier callback. On a tween that has already ended the callback is dropped without
// being run.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (Record* record = Find(id_)) record->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (Record* record = Find(id_)) record->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (Record* record = Find(id_)) record->target = target;
    return *this;
}

Tween& Tween::BindTo(Node& node) {
    Record* record = Find(id_);
    if (!record) return *this;
    // A destroyed node gets no lifeline, so the tween ends here before it can touch the node.
    if (node.IsDestroyed()) {
        record->dead = true;
        return *this;
    }
    node.GetOrAddComponent<TweenLifeline>();
    record->boundNode = &node;
    if (!record->target) record->target = &node;
    return *this;
}

// With complete set, the end value is applied and onComplete runs before this returns, but
// onUpdate does not. Otherwise the tween stops where it is and no callback runs.
void Tween::Kill(bool complete) {
    Record* record = Find(id_);
    if (!record) return;
    if (!complete) {
        record->dead = true;
        return;
    }
    JumpToEnd(*record);
    Finish(*record);
}

void Tween::Pause() {
    if (Record* record = Find(id_)) record->paused = true;
}

void Tween::Play() {
    if (Record* record = Find(id_)) record->paused = false;
}

float Tween::Duration() const {
    Record* record = Find(id_);
    return record ? record->duration : 0.0f;
}

float Tween::Elapsed() const {
    Record* record = Find(id_);
    return record ? record->elapsed : 0.0f;
}

// Nothing is applied until a Step reaches the tween. A negative duration becomes 0, which
// completes on the first step; a null action gives an empty handle.
Tween Tweens::Start(std::unique_ptr<TweenAction> action, float duration) {
    if (!action) return Tween();
    State& state = S();
    std::unique_ptr<Record> record;
    if (state.spare.empty()) {
        record = std::make_unique<Record>();
    } else {
        record = std::move(state.spare.back());
        state.spare.pop_back();
    }
    record->id = state.nextId++;
    record->action = std::move(action);
    record->duration = duration > 0 ? duration : 0.0f;
    Tween handle(record->id);
    state.records.push_back(std::move(record));
    return handle;
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return To([from] { return from; },
              [onValue = std::move(onValue)](const float& value) {
                  if (onValue) onValue(value);
              },
              to, duration);
}

int Tweens::KillAll(const void* target, bool complete) {
    std::vector<std::uint64_t> ids;
    ForTarget(target, [&](Record& record) { ids.push_back(record.id); });
    // By id: completions may start or kill other tweens.
    for (std::uint64_t id : ids)
        Tween(id).Kill(complete);
    // Counts the tweens found at the start, including those that another's completion ended before
    // their turn.
    return static_cast<int>(ids.size());
}

int Tweens::PauseAll(const void* target) {
    return ForTarget(target, [](Record& record) { record.paused = true; });
}

int Tweens::PlayAll(const void* target) {
    return ForTarget(target, [](Record& record) { record.paused = false; });
}

bool Tweens::IsTweening(const void* target) {
    return ForTarget(target, [](Record&) {}) > 0;
}

int Tweens::ActiveCount() {
    const auto& records = S().records;
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [](const auto& record) { return !record->dead; }));
}

void Tweens::Step(float scaledSeconds, float unscaledSeconds) {
    State& state = S();
    if (state.stepping) return;  // a callback stepping again would run callbacks twice
    state.stepping = true;
    // Fixed up front, so tweens started by callbacks wait for the next step. The list cannot
    // shrink meanwhile, since Clear only marks records during a step.
    size_t count = state.records.size();
    for (size_t i = 0; i < count; ++i) {
        Record& record = *state.records[i];
        if (record.dead || record.paused) continue;
        if (!record.started) {
            record.started = true;
            record.action->Begin();
        }
        record.elapsed += record.unscaled ? unscaledSeconds : scaledSeconds;
        float progress = Progress(record);
        record.action->Apply(Evaluate(record.ease, progress));
        if (record.onUpdate) record.onUpdate();
        // onUpdate may have killed the tween, and then onComplete must not run from here.
        if (progress >= 1.0f && !record.dead) Finish(record);
    }
    // stepping is still set, so a Step or Clear called by a destructor cannot start another
    // Compact inside this one.
    Compact();
    state.stepping = false;
}

// Ends all tweens without applying end values or running onComplete.
void Tweens::Clear() {
    State& state = S();
    for (auto& record : state.records)
        record->dead = true;
    if (!state.stepping) Compact();
}

// Marking is enough to keep Step from applying the action again, but the action itself lives until
// Compact, so its destructor must not use the node.
void Tweens::NodeDestroyed(const Node* node) {
    for (auto& record : S().records)
        if (record->boundNode == node) record->dead = true;
}

}  // namespace engine
