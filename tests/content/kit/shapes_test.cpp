/*
 * Checks the kit's shapes by measuring their triangles, without a scene or a picture. Volume()
 * compares a solid with its formula and shows up holes and inward faces, while Unmatched() looks
 * for cracks edge by edge. The tests apply these to the basic solids, to shapes made while a
 * CoarseShapes lives, and to a refined heart.
 */
#include "content/kit/shapes.h"

#include <map>

#include "support/game_test.h"

namespace bauble::kit {
namespace {

// Positive only when the faces look outwards.
float Volume(const Shape& shape) {
    // Sums the signed tetrahedra between the origin and each triangle. On a closed surface the
    // parts outside the solid cancel, wherever the origin is.
    float volume = 0;
    for (size_t i = 0; i < shape.triangles.size(); i += 3) {
        const auto at = [&](size_t k) { return shape.vertices[shape.triangles[i + k]].position; };
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

TEST(ShapesTest, SolidsAreClosedAndFaceOutwards) {
    std::vector<Plane> cube = FacetRing(4, {1, 0}, 0);
    cube.insert(cube.end(), {{UP, UP}, {-UP, -UP}});
    const Outline plate = RoundedRect({4, 2}, 0);
    const std::vector<Outline> holes{Moved(Circle(0.5f), {-1, 0}), Moved(Circle(0.5f), {1, 0})};
    Path hoop;
    for (Vec2 point : Circle(2)) hoop.emplace_back(point, 0);

    // The volumes are those of the ideal solids. The limb is a cylinder of length 2 and radius 1
    // with two half spheres, 2 * PI + 4 * PI / 3; the plate is 4 * 2 * 1 less two holes of PI / 4
    // each.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", RoundedBox({1, 2, 3}, 0.05f), 6},
        {"sharp box", RoundedBox({1, 2, 3}, 0), 6},
        {"mirrored sphere", Sphere(1, 40).Scaled({-1, 1, 1}), 4 * PI / 3},
        {"cylinder", Cylinder(1, 2, 0.05f), 2 * PI},
        {"cone", Cone(1, 0, 3, 0.02f), PI},
        {"torus", Torus(2, 0.5f, 48, 24), PI * PI},
        {"limb", Limb({1, 0, 0}, {1, 0, 2}, 1, 1, 32), 2 * PI + 4 * PI / 3},
        {"plate with holes", Extrude(plate, 1, 0.02f, holes), 8 - PI / 2},
        {"star", Extrude(Star(5, 1, 0.5f), 1, 0.02f), SignedArea(Star(5, 1, 0.5f))},
        {"heart", Extrude(Heart(1), 1, 0.02f), SignedArea(Heart(1))},
        {"tube", Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1, Ends::Open, 32), 2 * PI},
        {"hoop", Tube(hoop, 0.5f, Ends::Closed, 32), PI * PI},
        {"facet cut", FacetCut(cube, 2), 8},
    };
    for (const auto& [name, solid, volume] : cases) {
        SCOPED_TRACE(name);
        const Shape& shape = solid;
        // The 3 percent leaves room for rounded edges and for flat facets in place of curves.
        EXPECT_NEAR(Volume(shape), volume, 0.03f * volume);
        // Only a closed surface has the same volume from every origin.
        EXPECT_NEAR(Volume(shape.Moved({5, 7, 3})), Volume(shape), 0.002f * volume);
        for (size_t i = 0; i < shape.triangles.size(); i += 3) {
            const auto at = [&](size_t k) { return shape.vertices[shape.triangles[i + k]]; };
            // The order of the corners gives the face's direction, which must not oppose the first
            // corner's normal. The small slack lets triangles of no area pass.
            const Vec3 area = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
            ASSERT_GE(glm::dot(area, at(0).normal), -1e-6f);
            ASSERT_NEAR(glm::length(at(0).normal), 1, 1e-3f);
        }
    }
}

// The edges, taken by where their ends are, that do not run once each way, as on a closed surface.
int Unmatched(const Shape& shape) {
    // Keyed by position and not by index, as corners at one place may be separate vertices with
    // different normals. The floats must match exactly.
    std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> runs;
    const auto place = [](Vec3 p) { return std::tuple(p.x, p.y, p.z); };
    for (size_t i = 0; i < shape.triangles.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            ++runs[{place(shape.vertices[shape.triangles[i + k]].position),
                    place(shape.vertices[shape.triangles[i + (k + 1) % 3]].position)}];
        }
    }
    int unmatched = 0;
    // Looking up a missing reverse edge adds it with a count of 0, which differs from the count
    // here. A std::map keeps its iterators valid through that.
    for (const auto& [edge, count] : runs) unmatched += runs[{edge.second, edge.first}] != count;
    return unmatched;
}

TEST(ShapesTest, CoarseShapesHaveFewerSidesOnTheSameSurfaceWhileTheScopeLasts) {
    const auto make = [] { return Sphere(1, 24) + Limb({}, {0, 2, 0}, 0.5f, 0.5f, 12).Moved({3, 0, 0}); };
    const Shape fine = make();
    Shape coarse;
    {
        const CoarseShapes coarser;
        // 24 sides are halved, 12 become 8 and not 6, and 4 stay as they are.
        EXPECT_EQ(Sides(24), 12);
        EXPECT_EQ(Sides(12), 8);
        EXPECT_EQ(Sides(4), 4);
        coarse = make();
    }
    // Halving the sides both around and along leaves about a quarter of the triangles.
    EXPECT_LT(coarse.triangles.size(), fine.triangles.size() / 3);
    EXPECT_NEAR(Volume(coarse), Volume(fine), 0.15f * Volume(fine));
    // The coarse corners still lie on the true surface, so the flat faces between them cut volume
    // off.
    EXPECT_LT(Volume(coarse), Volume(fine));
    for (const Shape::Vertex& vertex : coarse.vertices) {
        // Picks out the sphere, which ends at x = 1; the limb begins at 2.5.
        if (vertex.position.x < 2) {
            EXPECT_NEAR(glm::length(vertex.position), 1, 1e-4f);
        }
    }
    EXPECT_EQ(Sides(24), 24);
    EXPECT_EQ(make().triangles.size(), fine.triangles.size());
}

TEST(ShapesTest, RefiningSplitsEveryLongEdgeAndLeavesNoCrack) {
    const Shape heart = Extrude(Heart(1), 0.2f, 0.02f);
    constexpr float LONGEST = 0.1f;
    const Shape refined = heart.Refined(LONGEST);
    EXPECT_GT(refined.vertices.size(), 2 * heart.vertices.size());
    // Splitting a flat triangle moves no surface, so the volume may differ by rounding alone.
    EXPECT_NEAR(Volume(refined), Volume(heart), 1e-4f * Volume(heart));
    for (size_t i = 0; i < refined.triangles.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            ASSERT_LE(glm::distance(refined.vertices[refined.triangles[i + k]].position,
                                    refined.vertices[refined.triangles[i + (k + 1) % 3]].position),
                      LONGEST + 1e-6f);
        }
    }
    // An edge split on one side only would leave its halves and its whole unmatched.
    EXPECT_EQ(Unmatched(refined), Unmatched(heart));
}

}  // namespace
}  // namespace bauble::kit
