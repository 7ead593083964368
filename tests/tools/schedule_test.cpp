#include "playthrough/schedule.h"

#include "progression/flow/game_manager.h"
#include "support/progression_test.h"

namespace bauble::playthrough {
namespace {

using testing::HasSubstr;
using ScheduleTest = ProgressionTest;

// The state of the fourth day, checked as that day, as the second and as the sixth.
TEST_F(ScheduleTest, NamesWhatADayHasUnlockedTooEarlyOrNotYet) {
    LoadMain(3);
    const GameState& state = GameManager::Instance()->GameState();
    const Schedule schedule;
    EXPECT_EQ(schedule.Differences(state, 3), "");
    EXPECT_THAT(schedule.Differences(state, 1),
                HasSubstr("the mechanic Spoon is unlocked but unlocks after day 3"));
    EXPECT_THAT(schedule.Differences(state, 5),
                HasSubstr("the step Decoration is locked but unlocks after day 4"));
}

}  // namespace
}  // namespace bauble::playthrough
