#pragma once

namespace bauble::KR::Core::MathUtil {

// The two differ by `errorRange` or less.
bool Approximately(float a, float b, float errorRange);
// The same angle in [-180, 180], in degrees. Infinity and not-a-number come back as they are.
float WrapAngle(float angle);

}  // namespace bauble::KR::Core::MathUtil
