/*
 * Checks in which frame each kind of wait ends, and what stops a routine or lets it go on. A
 * routine runs as soon as it is started, up to its first wait, and continues in the frames the
 * test runs. The routines note their progress with the frame number in one shared list, which is
 * compared whole, so order and timing are checked together.
 */
#include "platform/base/time.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using testing::ElementsAre;

class RoutineTest : public GameTest {
protected:
    void Note(const std::string& what) { notes.push_back(fmt::format("{} {}", what, Time::FrameCount())); }

    Routine Waits() {
        Note("begun");
        co_await WaitUntil([] { return true; });
        Note("condition");
        co_await WaitSeconds(0.5f);
        Note("time");
        co_await WaitEndOfFrame();
        Note("end of frame");
        co_await WaitEndOfFrame();
        Note("end of frame");
    }

    Routine After(int frames, std::string name) {
        // With 0 frames there is no wait, and the note is made within the call that starts it.
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        Note(name);
    }

    Routine Outer() {
        co_await After(0, "at once");
        co_await After(1, "part");
        // Waits on a routine started in its own right, where the two lines above run theirs as
        // parts of this one.
        co_await owner->StartRoutine(After(2, "started"));
        Note("outer");
    }

    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    // Goes on however the other one ends, be it finished, stopped or broken.
    Routine WaitsFor(RoutineHandle other) {
        co_await other;
        Note("went on");
    }

    Routine Includes(Routine part) {
        co_await part;
        Note("not reached");
    }

    Routine DeactivatesItself() {
        // The routine isn't cut off on the spot: it runs on to its next wait and ends there.
        owner->node->SetActive(false);
        Note("still running");
        co_await After(1, "not reached");
    }

    Routine Asks(std::function<void(int)>& reply) {
        Answer<int> answer;
        reply = answer.Setter();
        const int given = co_await answer;
        Note(std::to_string(given));
    }

    Ref<Component> owner = Node::Create("owner")->Add<Component>();
    Ref<Component> other = Node::Create("other")->Add<Component>();
    std::vector<std::string> notes;
};

// A condition that already holds still costs a frame. The half second then runs from frame 1 to
// 31, whose end is still to come, while the second wait for an end of frame has to take the next
// one.
TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    owner->StartRoutine(Waits());
    RunSeconds(1);
    EXPECT_THAT(notes,
                ElementsAre("begun 0", "condition 1", "time 31", "end of frame 31", "end of frame 32"));
}

TEST_F(RoutineTest, WaitingForAnotherCostsNoFrameAndOrderIsThatOfStarting) {
    owner->StartRoutine(Outer());
    other->StartRoutine(After(1, "second"));
    RunFrames(5);
    EXPECT_THAT(notes, ElementsAre("at once 0", "part 1", "second 1", "started 3", "outer 3"));
}

TEST_F(RoutineTest, StopsWithItsNodeButNotWithItsComponentsSwitch) {
    other->StartRoutine(After(2, "disabled"));
    other->SetEnabled(false);
    other->StartRoutine(WaitsFor(owner->StartRoutine(After(2, "not reached"))));
    owner->StartRoutine(DeactivatesItself());
    // On an inactive node a routine doesn't begin, not even one without a wait.
    EXPECT_FALSE(owner->StartRoutine(After(0, "not reached")).IsRunning());
    // Waking the node doesn't bring its stopped routines back.
    owner->node->SetActive(true);
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("still running 0", "went on 1", "disabled 2"));
}

TEST_F(RoutineTest, AFaultEndsOnlyItsOwnRoutine) {
    // The fault passes from Throws() through Includes() and counts once; the routine waiting on
    // the handle goes on in the same frame.
    other->StartRoutine(WaitsFor(owner->StartRoutine(Includes(Throws()))));
    expectedFaults = 1;
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("went on 1"));
}

TEST_F(RoutineTest, AnAnswerMayComeAfterItsRoutineIsGone) {
    std::function<void(int)> reply, lateReply;
    other->StartRoutine(Asks(reply));
    owner->StartRoutine(Asks(lateReply));
    owner->node->Destroy();
    RunFrames();
    // The first answer is picked up in the next frame, 2; the second finds its routine gone and
    // does nothing.
    reply(7);
    lateReply(8);
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("7 2"));
}

}  // namespace
}  // namespace bauble
