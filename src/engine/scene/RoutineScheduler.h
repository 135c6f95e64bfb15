#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace redoubt {

class Component;

/// Resumes every routine whose wait is over, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    /// Runs the routine up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    /// Records what the routine now running waits for, and where it goes on.
    void Suspend(Wait wait, std::coroutine_handle<> resumeAt);

    /// Ends all the routines that the component has started so far.
    static void Disown(Component& owner);

    void Step();
    void EndStep();
    /// Frees the routines that have ended.
    void Sweep();

private:
    friend class Component;
    friend class RoutineHandle;
    struct Entry;

    void Resume(Entry& entry);
    static void NoteEnded();

    std::vector<std::unique_ptr<Entry>> entries_;
    /// Those that wait for the end of the step, as they began to; and those being resumed there.
    std::vector<Entry*> endOfStep_, ending_;
    std::uint64_t started_ = 0;
    /// Whether a routine may have ended since the last sweep.
    bool anyEnded_ = false;
    Entry* current_ = nullptr;
};

}  // namespace redoubt
