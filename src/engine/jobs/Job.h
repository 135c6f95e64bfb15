#pragma once

#include <cstddef>

namespace redoubt {

/// Work that is done once for each index of a range, no index depending on another.
template <class T>
concept Job = requires(const T& job, std::size_t index) {
    job.Execute(index);
};

/// Does a job for the indices below `count`, and returns when it is complete. It runs on the calling thread:
/// the game's largest job takes less time than waking a worker would.
void RunJob(const Job auto& job, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index) job.Execute(index);
}

}  // namespace redoubt
