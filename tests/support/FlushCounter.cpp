// The flush counter stands in for the C library's fsync in the test program
// that uses it: every flush is counted while a counter lives, and passed on
// to the system as it is.
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "support/Faults.h"

namespace {
std::atomic<int> flushes{0};
std::atomic<bool> counting{false};
}  // namespace

extern "C" int fsync(int fd) {
    if (counting.load()) ++flushes;
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace vorn::test {

FlushCounter::FlushCounter() {
    flushes = 0;
    counting = true;
}

FlushCounter::~FlushCounter() {
    counting = false;
}

int FlushCounter::count() const {
    return flushes.load();
}

}  // namespace vorn::test
