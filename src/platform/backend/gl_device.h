// The life of everything that gpu.h keeps, for the context.
#pragma once

namespace bauble::gl {

// Both need the context to be current.
void StartDevice();
void StopDevice();

}  // namespace bauble::gl
