// Counts every allocation the process makes (C and C++, any thread), so a benchmark can
// say how many a frame costs. Linked into benchmarks only.
#pragma once

#include <cstdint>

namespace bench {

// Allocations so far (malloc, calloc, realloc to a new block, memalign; operator new
// goes through malloc).
std::uint64_t allocations();

}  // namespace bench
