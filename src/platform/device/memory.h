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

// Hands back to the system the free pages inside the heap, where smaller blocks leave holes that the heap
// otherwise keeps for good: each scene's come on top of those of the scenes before it. Call it when much
// has just been freed, as at a scene load or as a step of the day begins; it takes a few milliseconds.
// Nothing is handed back while less than WORTH_GIVING_BACK is free, as after the start's first load.
void GiveBackFreePages();
inline constexpr size_t WORTH_GIVING_BACK = 2 * 1024 * 1024;

}  // namespace bauble::Memory
