// The modelling kit. Shapes are centred on the origin unless they say otherwise, and the round ones stand
// along y. Small or distant things can do with fewer sides than the defaults.
#pragma once

#include "content/kit/outline.h"
#include "content/kit/shape.h"

namespace bauble::kit {

// While one lives, the shapes that this thread makes have about half the sides and steps that they ask for,
// and no fewer than eight: a coarser version of each, its points still on the surface, for what needs less
// detail than the eye, such as a shadow.
class CoarseShapes {
public:
    CoarseShapes();
    ~CoarseShapes();
    CoarseShapes(const CoarseShapes&) = delete;
    CoarseShapes& operator=(const CoarseShapes&) = delete;
};
// A count of sides or steps as the shapes made now take it.
int Sides(int sides);

// Joins rows of equally many points. With each row running to the right and the rows going up, it faces the
// viewer; u runs along a row and v across them. Closed joins each row's last point to its first.
Shape Loft(const std::vector<Path>& rows, Ends ends = Ends::Closed);
// The same for a function of u and v, each from 0 to 1.
Shape Surface(int uSteps, int vSteps, const std::function<Vec3(float u, float v)>& pointAt);

// Turns a profile of (radius, height) points about y. It runs up the outside, and may go on down the inside.
Shape Lathe(const Outline& profile, int sides = 32);
// A flat outline in the xy plane that faces -z, with u and v over its bounds.
Shape Fill(const Outline& outline, const std::vector<Outline>& holes = {});
// An outline in the xy plane made `depth` thick along z, its edges rounded by `bevel`.
Shape Extrude(const Outline& outline, float depth, float bevel, const std::vector<Outline>& holes = {});
// Carries a section along a path without twisting it; its y starts as near to world up as can be. `scaleAt`
// gets the way gone, from 0 to 1. Open ends are capped.
Shape Sweep(const Outline& section, const Path& path, Ends ends = Ends::Open,
            const std::function<float(float)>& scaleAt = {});
Shape Tube(const Path& path, float radius, Ends ends = Ends::Open, int sides = 10);
Shape RoundedBox(Vec3 size, float radius, int steps = 3);
// A saw's disc in the xy plane, `thickness` along z, with a bore for its arbor.
Shape ToothedDisc(float radius, float toothDepth, int teeth, float thickness, float boreRadius);

// The convex solid behind all the planes, with flat facets. It must fit in a ball of radius `reach`.
Shape FacetCut(const std::vector<Plane>& facets, float reach);
// `count` planes round y through (radius, height), tilted up from the side by `tilt`, the first turned by
// `phase`.
std::vector<Plane> FacetRing(int count, Vec2 through, float tilt, float phase = 0);
// A round gem with its table up and its girdle at height 0.
Shape BrilliantCut(float radius);

// Faces -z.
Shape Quad(Vec2 size);
Shape Sphere(float radius, int sides = 20);
Shape Ellipsoid(Vec3 radii, int sides = 20);
Shape Cylinder(float radius, float height, float bevel = 0, int sides = 24);
Shape Cone(float bottomRadius, float topRadius, float height, float bevel = 0, int sides = 24);
// Lies in the xz plane.
Shape Torus(float radius, float tubeRadius, int sides = 32, int tubeSides = 12);
// A rod with round ends between two points: a handle, a finger, an arm.
Shape Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 14);

}  // namespace bauble::kit
