#include "steps/abrase/grind_phase.h"

#include <gtest/gtest.h>

namespace bauble {
namespace {

// Depths from the first touch at 10 down through the band from 6 to 4 to the deepest allowed at 2.
constexpr float TOUCH = 10, BAND_TOP = 6, BAND_FLOOR = 4, DEEPEST = 2;

TEST(GrindPhaseTest, TheBarRunsThroughItsThreePartsAndOnlyTheNutsBandHoldsItsFloor) {
    struct Case {
        float depth;
        bool bandHoldsFloor;
        std::optional<float> progress;
        bool perfect;
    };
    for (const Case& c : std::vector<Case>{
             {10, true, 0, false},
             {8, false, 0.5f, false},
             {6, true, 1, true},
             {5, false, 1.5f, true},
             {4, true, 2, true},
             {4, false, 2, false},
             {3, true, 2.5f, false},
             {2, false, 3, false},
             {1, true, 3, false},
             // Above the first touch the bar keeps what it showed.
             {11, true, std::nullopt, false},
         }) {
        const GrindPhase phase =
            MeasureGrindPhase(c.depth, TOUCH, BAND_TOP, BAND_FLOOR, DEEPEST, c.bandHoldsFloor);
        EXPECT_EQ(phase.progress, c.progress) << c.depth << (c.bandHoldsFloor ? " nut" : " spoon");
        EXPECT_EQ(phase.perfect, c.perfect) << c.depth << (c.bandHoldsFloor ? " nut" : " spoon");
    }
    EXPECT_EQ(MeasureGrindPhase(5, 0, BAND_TOP, BAND_FLOOR, DEEPEST, true).progress, std::nullopt)
        << "before the first touch";
}

}  // namespace
}  // namespace bauble
