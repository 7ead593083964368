// The game's materials. Each call makes a new one; vertex colours and the main texture multiply its colour.
#pragma once

#include "platform/render/material.h"

namespace bauble::kit {

inline constexpr Color GOLD_METAL = Color::Hex(0xFFD060);
inline constexpr Color ROSE_GOLD_METAL = Color::Hex(0xFFBBA2);
inline constexpr Color SILVER_METAL = Color::Hex(0xF0F2F8);
inline constexpr Color STEEL_METAL = Color::Hex(0xB4BAC8);

// No highlights, and the cheapest to draw: walls, wood, cloth, skin.
Asset<Material> Matte(Color color = WHITE);
// Glossy paint or plastic.
Asset<Material> Paint(Color color = WHITE, float roughness = 0.25f);
// Roughness runs from 0, a mirror, to 1, raw stock. It is the property "_Roughness".
Asset<Material> Metal(Color color, float roughness = 0.15f);
// Frost runs from 0, clear, to 1, milky. It is the property "_Frost". Face, the property "_Face", is how
// much of the tint clear glass shows where it is seen square on: a thin sheet shows little, a thick jewel
// more.
inline constexpr float GLASS_FACE = 0.3f;
Asset<Material> Glass(Color color, float frost = 0, float face = GLASS_FACE);
// For a mesh of one stone with flat facets, its table towards y.
Asset<Material> Gem(Color color);
// Shines by itself, palest where it faces the viewer.
Asset<Material> Glow(Color color);
// Exactly that colour; see-through if its alpha is below 1.
Asset<Material> Unlit(Color color = WHITE);

}  // namespace bauble::kit
