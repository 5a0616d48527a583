#pragma once

#include <cstddef>

namespace velkaro {

/// How often the calling thread has used `new`. The benchmarks' program replaces it to count.
std::size_t allocationsOnThisThread();

} // namespace velkaro
