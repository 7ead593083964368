#pragma once

namespace bauble {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps 0 to 0 and 1 to 1; `t` is clamped. Back and elastic leave 0..1 in between.
float Eased(Ease ease, float t);

}  // namespace bauble
