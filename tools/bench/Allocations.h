#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace redoubt {

/// Reports, as the counter "allocations", how often an iteration called `new` while this object lived.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& state_;
    std::uint64_t before_;
};

}  // namespace redoubt
