/*
 * The system clock: the date comes from TodayYmd in Dates, and the time comes from local time with
 * each field zero-padded to two digits.
 */
#include "platform/Clock.h"

#include <cstdio>
#include <ctime>

#include "platform/Dates.h"

namespace vorn {

std::string HostClock::TodayYmd() const {
    return vorn::TodayYmd();
}

std::string HostClock::TimeHms() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return buf;
}

}  // namespace vorn
