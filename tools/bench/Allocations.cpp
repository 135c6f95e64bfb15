/*
 * Replaces the global new and delete to count allocations, and reports the difference over a
 * counter's lifetime to the benchmark.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {
// One count per thread, so no locking is needed, but allocations on other threads don't show.
thread_local std::uint64_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace redoubt {

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), before_(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocations - before_);
    // Divided by the iterations: 300 allocations over 100 iterations show as 3.
    state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace redoubt
