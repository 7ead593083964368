#pragma once

#include "platform/render/material.h"

namespace bauble::workpieces {

// Gives a raw metal material its stains, baked into "_StainField" so that a pixel reads them with one
// look-up. `loop` is what "_StainLoop" takes: all 0 for stains that close on nothing.
void BakeStains(Material& material, Vec4 loop);

}  // namespace bauble::workpieces
