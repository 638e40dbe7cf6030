/*
 * Decides at run time whether the 256-bit paths may run: the processor is asked once, and a flag
 * any thread may change can turn them off.
 */
#include "oscillators/WindowFolds.h"

#include <atomic>

namespace vorn::windows {

namespace {

std::atomic<bool> gWideAllowed{true};

bool ProcessorHasAvx2() {
#if VORN_WIDE_LANES
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

}  // namespace

bool WideLanes() {
    // The static is initialised once, so the processor query runs only on the first call.
    static const bool has = ProcessorHasAvx2();
    return has && gWideAllowed.load(std::memory_order_relaxed);
}

void AllowWideLanes(bool allowed) {
    gWideAllowed.store(allowed, std::memory_order_relaxed);
}

}  // namespace vorn::windows
