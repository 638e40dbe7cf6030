#pragma once
// The date and time of day, behind an interface so that procedures that
// stamp or count by the day run against a fixed clock in tests.

#include <string>

namespace vorn {

class IClock {
public:
    virtual ~IClock() = default;
    // Today's date as "yyyymmdd" (local time).
    virtual std::string TodayYmd() const = 0;
    // The time of day as "hhmmss" (local time, 24 hours).
    virtual std::string TimeHms() const = 0;
};

// The system's clock.
class HostClock : public IClock {
public:
    std::string TodayYmd() const override;
    std::string TimeHms() const override;
};

}  // namespace vorn
