/*
 * Collects raw pointer, scroll, text and key events and turns them into one consistent state per
 * frame. The feeding functions only append to pending queues; BeginFrame drains these, and the
 * queries then give the same answers until it runs again. Mouse and touch events share one queue,
 * told apart by the reserved mouse id, so their relative order is kept. All state is static, which
 * makes it common to the whole program.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {

// The mouse's own state, kept apart from the pointer fields because a touch can take those over
// for a while.
struct MouseState {
    bool down = false;     // held after this frame's events
    bool pressed = false;  // went down this frame
    bool released = false;
    bool canceled = false;  // the release was a cancel
};
MouseState mouse;

}  // namespace

void Input::FeedTouchDown(int fingerId, Vec2 position) {
    pending_.push_back({RawEvent::Kind::Down, fingerId, position});
}

void Input::FeedTouchMove(int fingerId, Vec2 position) {
    pending_.push_back({RawEvent::Kind::Move, fingerId, position});
}

void Input::FeedTouchUp(int fingerId, Vec2 position, bool canceled) {
    pending_.push_back(
        {canceled ? RawEvent::Kind::Cancel : RawEvent::Kind::Up, fingerId, position});
}

void Input::FeedMouseMove(Vec2 position) {
    FeedTouchMove(kMouseId, position);
}

// Also forgets presses still held: a later move or release of such a finger or button finds
// nothing to act on and is ignored.
void Input::Reset() {
    pending_.clear();
    touches_.clear();
    pendingScroll_ = scroll_ = 0;
    pendingText_.clear();
    text_.clear();
    pendingKeys_.clear();
    keys_.clear();
    mousePosition_ = Vec2(0.0f);
    mouse = MouseState{};
    pointerDown_ = pointerPressed_ = pointerReleased_ = pointerCanceled_ = false;
    hasPrimaryFinger_ = false;
}

void Input::BeginFrame() {
    // Touches that ended last frame are gone; the rest stand still until an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2(0.0f);
    }
    mouse.pressed = mouse.released = mouse.canceled = false;
    // Scroll, text and keys fed from here on belong to the next frame. For text and keys, swapping
    // and then clearing drops last frame's input.
    scroll_ = pendingScroll_;
    pendingScroll_ = 0;
    text_.swap(pendingText_);
    pendingText_.clear();
    keys_.swap(pendingKeys_);
    pendingKeys_.clear();

    // The queue is emptied into a local list first, because the loop below puts postponed events
    // back into pending_.
    std::vector<RawEvent> events;
    events.swap(pending_);
    for (size_t i = 0; i < events.size(); ++i) {
        const RawEvent& event = events[i];
        if (event.fingerId == kMouseId) {
            // A press and release in the same frame: keep the release for the next frame so that
            // the press is seen.
            if ((event.kind == RawEvent::Kind::Up || event.kind == RawEvent::Kind::Cancel) &&
                mouse.pressed) {
                // The rest of the batch is postponed too, touches included, so that events are
                // still handled in the order they came. For a down and an up fed together, this
                // frame reports the press and the next one the release.
                pending_.insert(pending_.end(), events.begin() + static_cast<long>(i),
                                events.end());
                break;
            }
            mousePosition_ = event.position;
            if (event.kind == RawEvent::Kind::Down && !mouse.down)
                mouse.down = mouse.pressed = true;
            if ((event.kind == RawEvent::Kind::Up || event.kind == RawEvent::Kind::Cancel) &&
                mouse.down) {
                mouse.down = false;
                mouse.released = true;
                mouse.canceled = event.kind == RawEvent::Kind::Cancel;
            }
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == event.fingerId; });
        switch (event.kind) {
            case RawEvent::Kind::Down:
                // A second down for a finger already in the list is ignored, so a finger never has
                // two entries.
                if (it == touches_.end()) {
                    touches_.push_back(
                        Touch{event.fingerId, TouchPhase::Began, event.position, Vec2(0.0f)});
                    // Only a new touch can become the primary one, and only while there is none. A
                    // second finger already resting on the screen does not take over when the
                    // first lifts.
                    if (!hasPrimaryFinger_) {
                        hasPrimaryFinger_ = true;
                        primaryFinger_ = event.fingerId;
                    }
                }
                break;
            case RawEvent::Kind::Move:
                if (it != touches_.end() && it->phase != TouchPhase::Ended &&
                    it->phase != TouchPhase::Canceled) {
                    // Adds up, since several moves may arrive in one frame: from 10 to 14 to 19
                    // gives a delta of 9.
                    it->deltaPosition += event.position - it->position;
                    it->position = event.position;
                    // A touch that began this frame stays Began even if it has moved, or its start
                    // would go unseen.
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                }
                break;
            case RawEvent::Kind::Up:
            case RawEvent::Kind::Cancel:
                if (it != touches_.end()) {
                    // Began and Ended cannot both show in one frame, so the release waits. By then
                    // the phase has been set to Stationary and the event goes through.
                    if (it->phase == TouchPhase::Began) {
                        pending_.push_back(event);  // seen as ended next frame
                        break;
                    }
                    it->deltaPosition += event.position - it->position;
                    it->position = event.position;
                    it->phase =
                        event.kind == RawEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
        }
    }

    // The first touch drives the pointer too.
    if (hasPrimaryFinger_) {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [](const Touch& t) { return t.fingerId == primaryFinger_; });
        if (it == touches_.end()) {
            hasPrimaryFinger_ = false;
        } else {
            mousePosition_ = it->position;
            pointerPressed_ = it->phase == TouchPhase::Began;
            pointerReleased_ = it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled;
            pointerCanceled_ = it->phase == TouchPhase::Canceled;
            pointerDown_ = !pointerReleased_;
            // The release is still reported this frame; the mouse or a new touch may drive the
            // pointer from the next.
            if (pointerReleased_) hasPrimaryFinger_ = false;
            return;
        }
    }
    pointerPressed_ = mouse.pressed;
    pointerReleased_ = mouse.released;
    pointerCanceled_ = mouse.canceled;
    pointerDown_ = mouse.down;
}

bool Input::GetKeyDown(Key key) {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

bool Input::GetMouseButtonDown(int button) {
    // The pointer has a single button, number 0; other numbers are never down.
    return button == 0 && pointerPressed_;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && (pointerDown_ || pointerPressed_);
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && pointerReleased_;
}

}  // namespace engine
