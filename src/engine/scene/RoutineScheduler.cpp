#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Failures.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

/// Keeps a wait of a whole number of steps from lasting one more through rounding.
constexpr double kTolerance = 1e-6;

}  // namespace

struct RoutineScheduler::Entry : RunningRoutine {
    Entry(Component& component, Routine started)
        : owner(component), epoch(component.routineEpoch_), routine(std::move(started)) {}

    bool IsLive() {
        if (!owner || owner->routineEpoch_ != epoch) stopped = true;
        return !stopped;
    }

    bool IsDue() const {
        if (waitingSince == Time::StepCount()) return false;
        switch (wait.kind) {
            case Wait::Kind::NextStep: return true;
            case Wait::Kind::GameTime: return Time::Now() >= wakeTime;
            case Wait::Kind::RealTime: return Time::RealNow() >= wakeTime;
            case Wait::Kind::Condition: return wait.condition();
            case Wait::Kind::EndOfStep: break;
        }
        return false;
    }

    Handle<Component> owner;
    std::uint32_t epoch;
    Routine routine;
    std::coroutine_handle<> resumeAt = routine.frame_;
    Wait wait;
    double wakeTime = 0;
    std::uint64_t waitingSince = 0;
};

void Wait::await_suspend(std::coroutine_handle<> routine) {
    AppState<RoutineScheduler>().Suspend(*this, routine);
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Entry& entry = *entries_.emplace_back(std::make_unique<Entry>(owner, std::move(routine)));
    Resume(entry);
    return RoutineHandle(entry);
}

void RoutineScheduler::Suspend(Wait wait, std::coroutine_handle<> resumeAt) {
    const double now = wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now();
    current_->wakeTime = now + wait.seconds - kTolerance;
    current_->waitingSince = Time::StepCount();
    current_->wait = std::move(wait);
    current_->resumeAt = resumeAt;
}

void RoutineScheduler::Step() {
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        try {
            if (entry.IsLive() && entry.IsDue()) Resume(entry);
        } catch (const std::exception& error) {
            entry.stopped = true;
            Failures::Record(error);
        }
    }
}

void RoutineScheduler::EndStep() {
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.wait.kind == Wait::Kind::EndOfStep && entry.IsLive()) Resume(entry);
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return !entry->IsLive(); });
}

void RoutineScheduler::Resume(Entry& entry) {
    Entry* const outer = std::exchange(current_, &entry);
    entry.resumeAt.resume();
    current_ = outer;

    if (!entry.routine.frame_.done()) return;
    entry.stopped = true;
    Guarded([&] { entry.routine.await_resume(); });
}

}  // namespace redoubt
