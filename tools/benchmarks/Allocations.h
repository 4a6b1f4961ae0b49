// Counts what the calling thread takes from the heap, by standing in for the global allocation functions.
#pragma once

#include <cstdint>

namespace benchmarks {

std::int64_t AllocationCount();

}  // namespace benchmarks
