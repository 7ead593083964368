// Flat figures: the profiles, outlines and sections that shapes are made from.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"

namespace bauble::kit {

// A closed one does not repeat its first point.
using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

enum class Ends { Open, Closed };

// These are closed, anticlockwise and centred on the origin. Few sides make a regular polygon, corner up.
Outline Circle(float radius, int sides = 32);
Outline Ellipse(Vec2 radii, int sides = 32);
Outline RoundedRect(Vec2 size, float radius, int steps = 5);
Outline Star(int points, float outerRadius, float innerRadius);
Outline Heart(float width, int sides = 48);
// Pointed at the top.
Outline Teardrop(Vec2 size, int sides = 40);
// A circle with `count` teeth `depth` deep that lean anticlockwise, as on a circular saw.
Outline ToothedCircle(float radius, float depth, int count);

// From `from` towards `to` with `count` teeth `depth` high on the right of the way, which is the outside of
// an anticlockwise outline: the cutting edge of a saw. It leaves out `to`, where the next edge begins.
Outline ToothedEdge(Vec2 from, Vec2 to, float depth, int count);

Outline Moved(Outline outline, Vec2 offset);
// Each edge moved to its left, which is inwards for an anticlockwise outline.
Outline Inset(const Outline& outline, float distance);
// Each corner cut by an arc that begins at most `reach` before it.
Outline RoundCorners(const Outline& outline, float reach, Ends ends = Ends::Open, int steps = 4);
// A smooth curve through the points, with `steps` pieces between two of them.
Path Spline(const Path& points, Ends ends = Ends::Open, int steps = 6);
Outline Spline2D(const Outline& points, Ends ends = Ends::Open, int steps = 6);

// Positive for an anticlockwise outline.
float SignedArea(const Outline& outline);
// Anticlockwise triangles that fill the first, anticlockwise, outline but for the others, which are clockwise
// holes. The indices count through all outlines in order.
std::vector<uint32_t> Triangulate(const std::vector<Outline>& outlines);

}  // namespace bauble::kit
