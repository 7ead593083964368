#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend/font_file.h"

namespace bauble {

struct DistanceField {
    // A field has one texel for this many pixels of its coverage, each way.
    static constexpr int OVERSAMPLING = 2;

    int width = 0;
    int height = 0;
    // Half-way on the outline, full `range` texels inside and zero as far outside. Rows from the bottom.
    std::vector<uint8_t> texels;
};

// The field begins `range` texels left of and below the coverage, and ends at least as far beyond it.
DistanceField MakeDistanceField(const FontFile::Coverage& coverage, int range);

}  // namespace bauble
