#include "platform/time/RoutineFramePool.h"

#include <array>
#include <new>

namespace duel {

namespace {

constexpr std::size_t kClasses = RoutineFramePool::kMaxPooledBytes / RoutineFramePool::kClassBytes;
static_assert(RoutineFramePool::kMaxPooledBytes % RoutineFramePool::kClassBytes == 0);
static_assert(RoutineFramePool::kClassBytes >= sizeof(void*),
              "a free frame holds the link to the next");

// A free frame's first bytes link it to the next free frame of its class.
struct FreeFrame {
    FreeFrame* next;
};

struct FreeList {
    FreeFrame* head;
    std::size_t count;
};

// Plain, constant-initialised and trivially destructible: usable from the first
// static constructor to the last static destructor, with no order to worry about.
constinit std::array<FreeList, kClasses> gFree{};

// Class 0 holds 1..64 bytes, class 1 65..128, and so on.
std::size_t ClassOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / RoutineFramePool::kClassBytes;
}
std::size_t ClassBytes(std::size_t cls) {
    return (cls + 1) * RoutineFramePool::kClassBytes;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t bytes) {
    if (bytes > kMaxPooledBytes) return ::operator new(bytes);
    const std::size_t cls = ClassOf(bytes);
    FreeList& list = gFree[cls];
    if (FreeFrame* frame = list.head) {
        list.head = frame->next;
        --list.count;
        return frame;
    }
    // Allocated at the class's full size, so that any frame of the class can reuse it.
    return ::operator new(ClassBytes(cls));
}

void RoutineFramePool::Release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > kMaxPooledBytes) {
        ::operator delete(block, bytes);
        return;
    }
    const std::size_t cls = ClassOf(bytes);
    FreeList& list = gFree[cls];
    if (list.count >= kMaxCachedPerClass) {
        ::operator delete(block, ClassBytes(cls));
        return;
    }
    list.head = ::new (block) FreeFrame{list.head};
    ++list.count;
}

std::size_t RoutineFramePool::Trim() noexcept {
    std::size_t released = 0;
    for (std::size_t cls = 0; cls < kClasses; ++cls) {
        FreeList& list = gFree[cls];
        while (FreeFrame* frame = list.head) {
            list.head = frame->next;
            ::operator delete(frame, ClassBytes(cls));
            ++released;
        }
        list.count = 0;
    }
    return released;
}

std::size_t RoutineFramePool::CachedFrames() noexcept {
    std::size_t cached = 0;
    for (const FreeList& list : gFree) cached += list.count;
    return cached;
}

}  // namespace duel
