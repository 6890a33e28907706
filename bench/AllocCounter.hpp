#pragma once
// Counts heap allocations made through operator new, for the benchmarks'
// allocation counters.
#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}
