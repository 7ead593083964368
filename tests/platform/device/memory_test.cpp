#include "platform/device/memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstring>
#include <memory>

namespace bauble {
namespace {

// What the process holds of the system's memory: its heaps, and the blocks that have pages of their own.
size_t Held() {
    const struct mallinfo2 info = mallinfo2();
    return info.arena + info.hblkhd;
}

// Measured as a difference, since the heap of a process that has run much already has room of its own.
TEST(MemoryTest, AFreedLargeBlockGoesBackToTheSystemEvenAfterALargerOneWasFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers bring an allocator of their own";
#endif
    Memory::GiveBackLargeBlocks();
    // Unset, the allocator would take the larger block's freeing as a reason to keep the next ones in its
    // heap when they are freed.
    std::free(std::malloc(8 * Memory::LARGE_BLOCK));
    const size_t before = Held();
    auto* block = static_cast<char*>(std::malloc(Memory::LARGE_BLOCK));
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, Memory::LARGE_BLOCK);
    EXPECT_EQ(block[Memory::LARGE_BLOCK - 1], 1);
    std::free(block);
    EXPECT_LE(Held(), before);
}

}  // namespace
}  // namespace bauble
