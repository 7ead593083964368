// Routines are coroutines that wait across frames:
//
//     Routine CutStep::retry() {
//         Flag done;
//         window->action = done.Setter();
//         co_await done;
//         co_await WaitSeconds(1);
//     }
//
// Write them as member functions with parameters by value: a coroutine lambda outlives its captures. A
// routine can be stopped at any wait, so a callback that outlives the wait must not point at its locals: use
// a Flag or an Answer. GCC 12 destroys twice what a lambda inside a co_await expression captures by value, so
// there capture only references, handles and numbers.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/base/ref.h"

namespace bauble {

struct RunningRoutine;

// What a suspended routine waits for. Made by the functions below.
class Wait {
public:
    enum class Kind { Frame, ScaledTime, UnscaledTime, Condition, EndOfFrame, Routine };

    explicit Wait(Kind kind = Kind::Frame, float seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}

private:
    Kind kind;
    float seconds;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return Wait(); }
// All of these wait at least until the next frame.
inline Wait WaitSeconds(float seconds) { return Wait(Wait::Kind::ScaledTime, seconds); }
inline Wait WaitUnscaledSeconds(float seconds) { return Wait(Wait::Kind::UnscaledTime, seconds); }
inline Wait WaitUntil(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}
// Until this frame has been drawn; from an end-of-frame wait, until the next one has.
inline Wait WaitEndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

// A routine that has not begun. Give it to Component::StartRoutine, or co_await it to run it as a part of the
// current routine: it then stops with that routine, and what it throws is thrown at the co_await.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    // One that is empty or has already run is over at once.
    bool await_ready() const { return !frame || frame.done(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {
        if (frame && frame.promise().error)
            std::rethrow_exception(std::exchange(frame.promise().error, nullptr));
    }

private:
    friend struct RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

// A started routine. Another routine may co_await it, and goes on the moment it ends, by a fault too.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(ObjectId id) : id(id) {}

    bool IsRunning() const;
    // A routine that stops itself goes on to its next wait. Those that wait for it go on in the next frame.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

private:
    ObjectId id;
};

// Raised by a callback and awaited, as a condition, by a routine. The setter stays safe when the routine is
// gone.
class Flag {
public:
    bool IsSet() const { return *value; }
    std::function<void()> Setter() const {
        return [value = value] { *value = true; };
    }
    Wait operator co_await() const {
        return WaitUntil([value = value] { return *value; });
    }

private:
    std::shared_ptr<bool> value = std::make_shared<bool>(false);
};

// A Flag that carries a value: co_await gives the latest that the setter was called with.
template <class T>
class Answer {
public:
    bool IsSet() const { return value->has_value(); }
    std::function<void(T)> Setter() const {
        return [value = value](T given) { *value = std::move(given); };
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const {
        WaitUntil([value = value] { return value->has_value(); }).await_suspend(waiter);
    }
    T await_resume() const { return value->value(); }

private:
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};

}  // namespace bauble
