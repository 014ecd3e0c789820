#pragma once
#include <tuple>
#include <vector>

namespace engine {
class Component;
}  // namespace engine

namespace engine::ui {

// An interface component whose public fields feed the interface pass. Once a frame, before the
// pass, each one compares its fields with what it saw last, and a change stamps its node
// (Node::NoteChanged): that is how a field set directly, `image->color = red`, reaches the
// layout and the draw lists of its canvas without a setter. What the layout writes itself (a
// fitted size) is seen at the next look, so the canvas is laid out once more and settles.
class WatchedFields {
  public:
    // Compares the fields with the last look and takes a new one; true when they changed.
    virtual bool Look() = 0;
    // Every watched component looks, and stamps its node when something changed.
    static void LookAll();

  protected:
    WatchedFields() = default;
    ~WatchedFields();
    WatchedFields(const WatchedFields&) = delete;
    WatchedFields& operator=(const WatchedFields&) = delete;
    void StartWatching(Component& owner);
    void StopWatching();

    // For Look: whether `now` differs from `seen`, which then takes it.
    template <typename... Fields>
    static bool Changed(std::tuple<Fields...>& seen, const std::tuple<Fields...>& now) {
        if (seen == now) return false;
        seen = now;
        return true;
    }

  private:
    Component* owner_ = nullptr;
    int index_ = -1;
    static inline std::vector<WatchedFields*> watched_;
};

}  // namespace engine::ui
