#include "engine/scene/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Failures.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace redoubt {
namespace {

/// Keeps a wait of a whole number of steps from lasting one more through rounding.
constexpr double kTolerance = 1e-6;
/// How many routines ahead of the one being looked at are fetched from memory, so that those fetches overlap.
constexpr std::size_t kFetchAhead = 8;

}  // namespace

// What every step asks of an entry comes first, and an entry begins a cache line, so that a step reads at
// most two lines of it. It lies in the object arena, beside the frame of its routine and the component that
// started it.
struct alignas(64) RoutineScheduler::Entry : RunningRoutine {
    Entry(Component& component, Routine started, std::uint64_t number)
        : owner(&component), serial(number), routine(std::move(started)) {
        nextOfOwner = std::exchange(component.routines_, this);
    }
    ~Entry() override {
        if (!owner) return;
        Entry** link = &owner->routines_;
        while (*link != this) link = &(*link)->nextOfOwner;
        *link = nextOfOwner;
    }

    bool IsLive() {
        if (!owner) stopped = true;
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

    /// Null once the owner has stopped its routines or is gone.
    Component* owner;
    std::uint64_t waitingSince = 0;
    double wakeTime = 0;
    Wait wait;
    /// The order in which routines were started.
    std::uint64_t serial;
    /// The owner's next routine, in its list of those that it still runs.
    Entry* nextOfOwner;
    Routine routine;
    std::coroutine_handle<> resumeAt = routine.frame_;
};

void Wait::await_suspend(std::coroutine_handle<> routine) {
    AppState<RoutineScheduler>().Suspend(*this, routine);
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Entry& entry = *entries_.emplace_back(std::make_unique<Entry>(owner, std::move(routine), ++started_));
    Resume(entry);
    return RoutineHandle(entry);
}

void RoutineScheduler::Suspend(Wait wait, std::coroutine_handle<> resumeAt) {
    const double now = wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now();
    current_->wakeTime = now + wait.seconds - kTolerance;
    current_->waitingSince = Time::StepCount();
    current_->wait = std::move(wait);
    current_->resumeAt = resumeAt;
    if (current_->wait.kind == Wait::Kind::EndOfStep) endOfStep_.push_back(current_);
}

void RoutineHandle::Stop() const {
    if (!routine_) return;
    routine_->stopped = true;
    RoutineScheduler::NoteEnded();
}

void RoutineScheduler::Disown(Component& owner) {
    for (Entry* entry = std::exchange(owner.routines_, nullptr); entry; entry = entry->nextOfOwner) {
        entry->owner = nullptr;
    }
    NoteEnded();
}

void RoutineScheduler::NoteEnded() {
    // Also while the app ends, when the scheduler may be gone already.
    if (RoutineScheduler* scheduler = FindAppState<RoutineScheduler>()) scheduler->anyEnded_ = true;
}

void RoutineScheduler::Step() {
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (i + kFetchAhead < count) __builtin_prefetch(entries_[i + kFetchAhead].get());
        try {
            if (entry.IsLive() && entry.IsDue()) Resume(entry);
        } catch (const std::exception& error) {
            entry.stopped = true;
            anyEnded_ = true;
            Failures::Record(error);
        }
    }
}

void RoutineScheduler::EndStep() {
    // Those that begin to wait meanwhile go on at the end of the next step. No entry is freed before the
    // sweep that follows.
    std::swap(ending_, endOfStep_);
    std::ranges::sort(ending_, {}, &Entry::serial);
    for (Entry* entry : ending_) {
        if (entry->wait.kind == Wait::Kind::EndOfStep && entry->IsLive()) Resume(*entry);
    }
    ending_.clear();
}

void RoutineScheduler::Sweep() {
    // With a large crowd, a look at every routine is a fetch of each from memory.
    if (!std::exchange(anyEnded_, false)) return;
    std::erase_if(entries_, [](const auto& entry) { return !entry->IsLive(); });
}

void RoutineScheduler::Resume(Entry& entry) {
    Entry* const outer = std::exchange(current_, &entry);
    entry.resumeAt.resume();
    current_ = outer;

    if (!entry.routine.frame_.done()) return;
    entry.stopped = true;
    anyEnded_ = true;
    Guarded([&] { entry.routine.await_resume(); });
}

}  // namespace redoubt
