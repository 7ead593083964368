/*
 * Builds the matrix for normals from cross products of the axes, which needs no division by the
 * determinant.
 */
#include "platform/base/normal_matrix.h"

#include <algorithm>

namespace bauble {

glm::mat3 NormalMatrix(const Mat4& matrix) {
    glm::mat3 axes(matrix);
    const float longest = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    // Scaling by the longest axis keeps the products below from overflowing or vanishing.
    if (longest > 0) axes /= longest;
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                              glm::cross(axes[0], axes[1]));
    // A mirroring matrix would otherwise point normals inwards.
    return glm::determinant(axes) < 0 ? -cofactors : cofactors;
}

}  // namespace bauble
