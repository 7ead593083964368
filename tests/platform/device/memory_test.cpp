#include "platform/device/memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>

namespace bauble {
namespace {

// Bytes held in blocks that have pages of their own.
size_t OwnPages() { return mallinfo2().hblkhd; }

TEST(MemoryTest, AFreedLargeBlockGoesBackToTheSystemEvenAfterALargerOneWasFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers bring an allocator of their own";
#endif
    Memory::GiveBackLargeBlocks();
    // Unset, the allocator would take the larger block's freeing as a reason to keep the next ones in its
    // heap.
    std::free(std::malloc(8 * Memory::LARGE_BLOCK));
    const size_t before = OwnPages();
    auto* block = static_cast<char*>(std::malloc(Memory::LARGE_BLOCK));
    ASSERT_NE(block, nullptr);
    block[0] = 1;
    EXPECT_GE(OwnPages(), before + Memory::LARGE_BLOCK);
    std::free(block);
    EXPECT_EQ(OwnPages(), before);
}

}  // namespace
}  // namespace bauble
