#include "platform/device/memory.h"

#include <malloc.h>

namespace bauble {

void Memory::GiveBackLargeBlocks() {
#ifdef __GLIBC__
    // A fixed threshold also stops the allocator from raising it each time a large block is freed.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGE_BLOCK));
#endif
}

void Memory::GiveBackFreePages() {
#ifdef __GLIBC__
    // Handing pages back costs the time to fault them in again; with little free it gains nothing.
    if (mallinfo2().fordblks >= WORTH_GIVING_BACK) malloc_trim(0);
#endif
}

}  // namespace bauble
