// How the process holds its memory.
#pragma once

#include <cstddef>

namespace bauble::Memory {

// From this size on, a block gets pages of its own.
inline constexpr size_t LARGE_BLOCK = 256 * 1024;

// Gives every large block, such as a picture, a mesh's streams or the driver's copy of a texture, pages of
// its own, which go back to the system as soon as it is freed. Otherwise the heap keeps the room that a scene
// let go, and the next scene's blocks of other sizes add to it: over the days that, and not what is in use,
// made the process grow. Call it once, at the start.
void GiveBackLargeBlocks();

}  // namespace bauble::Memory
