#pragma once

#include <cstdint>

namespace bauble {

// Which hand-over a finished ring gets: none, a girl who shows it off, or a boy who proposes with it.
enum class DeliveryType : int32_t { None, OnlyGirl, GirlAndBoy };

}  // namespace bauble
