#pragma once

namespace bauble {

// What kind of jewel a day ends with.
enum class FinalObjectiveType { Ring, Necklace, Earrings };

}  // namespace bauble
