#include <array>
#include <new>

#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Free blocks by size class, linked through their first bytes. Memory stays with the process,
// bounded by the most actions alive at once. Sanitized builds take every block from the heap,
// so that they still see an action used after it was freed.
constexpr std::size_t kGranule = 32;
constexpr std::size_t kClasses = 8;  // up to 256 bytes; larger actions use the heap

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& FreeLists() {
    static std::array<FreeBlock*, kClasses> lists{};
    return lists;
}

std::size_t ClassOf(std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    (void)size;
    return kClasses;
#else
    return (size + kGranule - 1) / kGranule - 1;
#endif
}

}  // namespace

void* TweenAction::operator new(std::size_t size) {
    std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) return ::operator new(size);
    FreeBlock*& head = FreeLists()[sizeClass];
    if (!head) return ::operator new((sizeClass + 1) * kGranule);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void TweenAction::operator delete(void* memory, std::size_t size) {
    if (!memory) return;
    std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) {
        ::operator delete(memory);
        return;
    }
    FreeBlock*& head = FreeLists()[sizeClass];
    head = new (memory) FreeBlock{head};
}

}  // namespace engine
