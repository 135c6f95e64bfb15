#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/ObjectArena.h"

namespace redoubt {

/// What a suspended routine is waiting for. Every wait but `EndOfFrame` lasts until a later step.
struct Wait {
    enum class Kind { NextStep, GameTime, RealTime, Condition, EndOfStep };

    // Not an aggregate: g++ 12 destroys an awaited aggregate's members twice.
    explicit Wait(Kind what = Kind::NextStep, double length = 0, std::function<bool()> test = {})
        : kind(what), seconds(length), condition(std::move(test)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}

    Kind kind;
    double seconds;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::NextStep);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfStep);
}
/// Game time: stands still during a pause.
inline Wait Seconds(double seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait RealSeconds(double seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
/// Tested at once, then once a step. Capture by reference: the routine's locals outlive the wait.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

/// A function that waits across steps. Start one with `Component::Run`, or `co_await` it from another.
/// Take its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // A routine's frame lies beside the objects that started it.
        static void* operator new(std::size_t size) { return ObjectArena::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            ObjectArena::Release(frame, size);
        }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a handle needs to know of a routine that has been started.
struct RunningRoutine : Object {
    bool stopped = false;
};

/// Names a started routine, to stop it or to `co_await` its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine) : routine_(routine) {}

    bool IsRunning() const { return routine_ && !routine_->stopped; }
    void Stop() const;
    Wait operator co_await() const {
        return Until([self = *this] { return !self.IsRunning(); });
    }

private:
    Handle<RunningRoutine> routine_;
};

}  // namespace redoubt
