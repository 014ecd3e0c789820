#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/RenderItem.h"

namespace engine {

// The meshes that stay in every frame until they change: one slot per mesh renderer that is
// on, written again only when its node moves or its look changes. Written slots are kept in
// drawing order (by state and mesh, then by when their renderer was turned on), and every
// write is logged, so that a pass built last frame can be patched instead of built again.
class KeptMeshes {
  public:
    // A slot that draws nothing until it is written.
    static int Acquire();
    static void Write(int slot, const RenderItem& item);
    static void Release(int slot);

    static const RenderItem& Item(int slot) { return slots_[static_cast<std::size_t>(slot)].item; }
    // Slots written and not released.
    static int Count() { return static_cast<int>(Order().size()); }
    // One more than the highest slot number in use.
    static int SlotLimit() { return static_cast<int>(slots_.size()); }

    // The written slots in drawing order, and a number that changes whenever this order does.
    static const std::vector<std::uint32_t>& Order();
    static std::uint64_t OrderVersion() { return orderVersion_; }

    // The write log: the slots written since the `since`-th write, or false when the log no
    // longer goes back that far. ForgetWritesBefore lets it drop what every reader has seen.
    static std::uint64_t WriteCount() { return writesBase_ + writes_.size(); }
    static bool WritesSince(std::uint64_t since, std::span<const std::uint32_t>& out);
    static void ForgetWritesBefore(std::uint64_t count);

  private:
    enum class Place : std::uint8_t { Unwritten, Pending, Ordered };
    struct Slot {
        RenderItem item;
        bool live = false;
        Place place = Place::Unwritten;
    };
    static void Tidy();

    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> free_;
    static inline std::vector<std::uint32_t> releasedThisFrame_;  // free once the order is tidy
    static inline std::vector<std::uint32_t> order_;
    static inline std::vector<std::uint32_t> pending_;  // written for the first time
    static inline std::vector<std::uint32_t> merged_;
    static inline bool holes_ = false;    // released slots still in order_
    static inline bool reorder_ = false;  // a slot's state or mesh changed
    static inline std::uint64_t orderVersion_ = 0;
    static inline std::vector<std::uint32_t> writes_;
    static inline std::uint64_t writesBase_ = 0;
};

}  // namespace engine
