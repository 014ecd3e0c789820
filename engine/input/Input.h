#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The keys that edit text.
enum class Key { Backspace, Enter, Escape, Paste };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};       // pixels, origin at the bottom left of the screen
    Vec2 deltaPosition{0.0f};  // since the previous frame
};

// Pointer and touch state for the current frame. Backends (the desktop window, the browser page,
// a test script) feed raw events; BeginFrame turns them into this frame's phases. The mouse and
// the first touch are one pointer: a touch also drives the mouse queries, as on phones.
class Input {
  public:
    // Raw events, in pixels with the origin at the bottom left.
    static void FeedTouchDown(int fingerId, Vec2 position);
    static void FeedTouchMove(int fingerId, Vec2 position);
    static void FeedTouchUp(int fingerId, Vec2 position, bool canceled = false);
    static void FeedMouseDown(Vec2 position) { FeedTouchDown(kMouseId, position); }
    static void FeedMouseMove(Vec2 position);
    static void FeedMouseUp(Vec2 position) { FeedTouchUp(kMouseId, position); }
    static void FeedScroll(float delta) { pendingScroll_ += delta; }
    // Characters typed (UTF-8), and the editing keys.
    static void FeedText(const std::string& utf8) { pendingText_ += utf8; }
    static void FeedKey(Key key) { pendingKeys_.push_back(key); }

    // Called by the frame loop before the scene is stepped.
    static void BeginFrame();
    static void Reset();

    // The primary pointer (left mouse button or first touch).
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    // The pointer's release this frame was a cancel (the system took the touch away): it ends a
    // press but must not count as a tap.
    static bool PointerCanceled() { return pointerCanceled_; }
    static Vec2 MousePosition() { return mousePosition_; }

    // Real touches only (the mouse is not a touch).
    static int TouchCount() { return static_cast<int>(touches_.size()); }
    static const Touch& GetTouch(int index) { return touches_[static_cast<size_t>(index)]; }
    static const std::vector<Touch>& Touches() { return touches_; }

    // Mouse wheel this frame (positive away from the user).
    static float ScrollDelta() { return scroll_; }

    // What was typed this frame (UTF-8), and whether an editing key went down.
    static const std::string& TypedText() { return text_; }
    static bool GetKeyDown(Key key);

    static constexpr int kMouseId = -1;

  private:
    struct RawEvent {
        enum class Kind { Down, Move, Up, Cancel } kind;
        int fingerId;
        Vec2 position;
    };
    static inline std::vector<RawEvent> pending_;
    static inline std::vector<Touch> touches_;
    static inline float pendingScroll_ = 0;
    static inline float scroll_ = 0;
    static inline std::string pendingText_, text_;
    static inline std::vector<Key> pendingKeys_, keys_;
    static inline Vec2 mousePosition_{0.0f};
    static inline bool pointerDown_ = false, pointerPressed_ = false, pointerReleased_ = false;
    static inline bool pointerCanceled_ = false;
    static inline bool mouseHeld_ = false;
    static inline int primaryFinger_ = 0;
    static inline bool hasPrimaryFinger_ = false;
};

}  // namespace engine
