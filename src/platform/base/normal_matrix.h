#pragma once

#include "platform/base/math.h"

namespace bauble {

// Turns normals as the matrix turns surfaces. Unlike the inverse it exists where a scale is zero.
glm::mat3 NormalMatrix(const Mat4& matrix);

}  // namespace bauble
