/*
 * Checks rotations, curves, colour conversion and random ranges at the places where their formulas
 * tend to break down.
 */
#include "platform/base/math.h"

#include "platform/base/color.h"
#include "platform/base/curve.h"
#include "platform/base/random.h"
#include "support/game_test.h"

namespace bauble {
namespace {

TEST(MathTest, EulerAnglesTurnLeftHandedAboutZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * FORWARD, IsNear(RIGHT, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * FORWARD, IsNear(-UP, 1e-5f));
    // RIGHT goes to UP about z, then to FORWARD about x, then back to RIGHT about y; another order
    // would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * RIGHT, IsNear(RIGHT, 1e-5f));

    // Angles are read back within 0 to 360. With x at 90 or 270, y and z turn about the same axis,
    // so z reads 0 and y takes it all: 10 + 20 = 30.
    const std::pair<Vec3, Vec3> readBack[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-10, -90, 400}, {350, 270, 40}}, {{90, 40, 0}, {90, 40, 0}},
        {{-90, 10, 20}, {270, 30, 0}}, {{0, 360, 0}, {0, 0, 0}},
    };
    for (const auto& [given, read] : readBack) EXPECT_THAT(EulerAngles(Euler(given)), IsNear(read, 0.05f));
}

TEST(MathTest, LookRotationIsFiniteForAnyDirection) {
    // Straight up and down leave no sideways axis to derive from UP.
    for (Vec3 forward : {Vec3(1, 2, 3), UP, -UP}) {
        EXPECT_THAT(LookRotation(forward) * FORWARD, IsNear(Normalized(forward), 1e-5f));
    }
    EXPECT_THAT(LookRotation(RIGHT) * RIGHT, IsNear(-FORWARD, 1e-5f));
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
    EXPECT_THAT(FromToRotation(UP, -UP) * UP, IsNear(-UP, 1e-5f));
}

TEST(MathTest, SmoothCurveKeepsItsPlateauAndItsEnds) {
    const Curve curve = Curve::Smooth({{0, 5}, {1, 1}, {2, 1}, {3, 5}});
    EXPECT_EQ(curve.Evaluate(-1), 5);
    // A curve that overshoots between equal keys would leave 1 here.
    EXPECT_EQ(curve.Evaluate(1.3f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 3);
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {2, 4}, {3, 0}}).Evaluate(0.5f), 1);
}

TEST(MathTest, HsvRoundTrips) {
    for (uint32_t rgb : {0xFFB5D0u, 0x4CD964u, 0x593785u, 0x808080u}) {
        EXPECT_THAT(Color::FromHsv(Color::Hex(rgb).ToHsv()).ToVec4(),
                    IsNear(Color::Hex(rgb).ToVec4(), 1e-5f));
    }
}

TEST(MathTest, IntegerRangeExcludesItsUpperBound) {
    std::set<int> seen;
    // With three possible values, 200 draws practically cannot miss one.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
}  // namespace bauble
