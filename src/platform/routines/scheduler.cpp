/*
 * Steps coroutines across frames from one list. Routines::Start runs a routine up to its first
 * wait, and later passes run on those whose wait is over. A co_await finds the routine it belongs
 * to through `current`, so Run sets that before it resumes anything. An ended routine stays in the
 * list until the end-of-frame pass erases it, so pointers and indices hold while routines run.
 */
#include "platform/routines/scheduler.h"

#include <vector>

#include "platform/base/time.h"
#include "platform/base/type_name.h"
#include "platform/scene/component.h"

namespace bauble {

// A started routine with the routines that it runs as parts of itself.
struct RunningRoutine : Object {
    RunningRoutine(Component& owner, Routine routine) : owner(&owner), outermost(std::move(routine)) {
        if (!outermost.await_ready()) frames.push_back(outermost.frame);
    }

    void Run();
    void Stop();
    bool IsDue();
    void WaitFor(Wait::Kind what);
    void Report(const std::exception& error) const;

    Ref<Component> owner;
    // Owns the outermost coroutine, whose frame in turn holds the nested Routines; `frames` only
    // points at them.
    Routine outermost;
    // The innermost is last.
    std::vector<std::coroutine_handle<>> frames;
    std::vector<Ref<RunningRoutine>> waiters;

    Wait::Kind waitKind = Wait::Kind::Frame;
    int64_t waitFrame = 0;
    double wakeTime = 0;
    std::function<bool()> condition;

    bool waiting = false;
    bool executing = false;
    bool ended = false;
};

namespace {

// A wait of exactly so many frames must not take one more through rounding.
constexpr double TIME_TOLERANCE = 1e-6;

std::vector<std::unique_ptr<RunningRoutine>> routines;
RunningRoutine* current = nullptr;

RunningRoutine* Find(ObjectId id) { return static_cast<RunningRoutine*>(id.Find()); }

}  // namespace

// Awaiting a nested Routine pushes its frame without setting `waiting`, so the loop enters it at
// once. When done it is popped, and the next turn resumes its parent, where its error is rethrown.
void RunningRoutine::Run() {
    // A running routine may start another, whose Run is then nested in this one, so the outer one
    // is put back afterwards.
    RunningRoutine* const outer = std::exchange(current, this);
    executing = true;
    waiting = false;
    while (!frames.empty() && !waiting) {
        frames.back().resume();
        if (frames.back().done()) frames.pop_back();
    }
    executing = false;
    current = outer;

    if (frames.empty()) {
        ended = true;
        try {
            outermost.await_resume();
        } catch (const std::exception& error) {
            Report(error);
        }
    }
    if (!ended) return;
    // After a stop in mid-run the coroutine is destroyed here, once it has reached a wait or its
    // end.
    outermost = {};
    for (Ref<RunningRoutine> waiter : std::exchange(waiters, {})) {
        if (waiter && !waiter->ended) waiter->Run();
    }
}

void RunningRoutine::Stop() {
    if (std::exchange(ended, true)) return;
    for (Ref<RunningRoutine> waiter : std::exchange(waiters, {})) {
        if (waiter) waiter->WaitFor(Wait::Kind::Frame);
    }
    // Destroying a coroutine that is executing would take its locals from under it, so that is
    // left to Run.
    if (!executing) outermost = {};
}

void RunningRoutine::WaitFor(Wait::Kind what) {
    waiting = true;
    waitKind = what;
    waitFrame = Time::FrameCount();
}

bool RunningRoutine::IsDue() {
    // No wait is due in the frame it began in, so ResumeDue does not run a routine again that it
    // has just run.
    if (ended || waitFrame == Time::FrameCount()) return false;
    switch (waitKind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::ScaledTime: return Time::Now() >= wakeTime;
        case Wait::Kind::UnscaledTime: return Time::UnscaledNow() >= wakeTime;
        case Wait::Kind::Condition:
            try {
                // The condition may stop its own routine, whose locals it points at.
                executing = true;
                const bool holds = condition();
                executing = false;
                return holds && !ended;
            } catch (const std::exception& error) {
                executing = false;
                Report(error);
                Stop();
                return false;
            }
        // End-of-frame waits belong to ResumeAtEndOfFrame, and a wait for a routine ends through
        // that routine's `waiters`.
        default: return false;
    }
}

void RunningRoutine::Report(const std::exception& error) const {
    const Component& component = *owner;
    Faults::Report(fmt::format("a routine of {} on {}", TypeName(typeid(component)), component.node->Path()),
                   error);
}

void Wait::await_suspend(std::coroutine_handle<>) {
    current->WaitFor(kind);
    // WaitSeconds(0.5) begun at 2.0 wakes from 2.499999 on, so a clock that sums to 2.4999999
    // costs no extra frame.
    current->wakeTime =
        (kind == Kind::UnscaledTime ? Time::UnscaledNow() : Time::Now()) + seconds - TIME_TOLERANCE;
    current->condition = condition;
}

void Routine::await_suspend(std::coroutine_handle<>) { current->frames.push_back(frame); }

bool RoutineHandle::IsRunning() const { return Find(id) && !Find(id)->ended; }

void RoutineHandle::Stop() const {
    if (RunningRoutine* routine = Find(id)) routine->Stop();
}

void RoutineHandle::await_suspend(std::coroutine_handle<>) const {
    current->WaitFor(Wait::Kind::Routine);
    Find(id)->waiters.push_back(current);
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    RunningRoutine& started =
        *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    started.Run();
    return RoutineHandle(started.Id());
}

void Routines::StopAllOf(const Component& owner) {
    for (size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->owner == &owner) routines[i]->Stop();
    }
}

void Routines::ResumeDue() {
    // By index, since a routine that runs may start others and so move the list's storage.
    for (size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.IsDue()) routine.Run();
    }
}

void Routines::ResumeAtEndOfFrame() {
    // Chosen first, so that a routine which begins such a wait in this pass has the next frame's.
    std::vector<RunningRoutine*> due;
    for (const auto& routine : routines) {
        if (routine->waitKind == Wait::Kind::EndOfFrame) due.push_back(routine.get());
    }
    for (RunningRoutine* routine : due) {
        if (!routine->ended) routine->Run();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->ended; });
}

}  // namespace bauble
