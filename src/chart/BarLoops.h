#pragma once
// The inner loops of the bar series' load, open to tests: the daily and
// monthly loops have a plain form (BarLoopsDays.cpp, BarLoopsPeriods.cpp)
// and, on processors with 256-bit vectors, a wide one beside it that takes
// eight records at a time (BarLoopsDaysWide.cpp, BarLoopsMonthsWide.cpp);
// both give the same bars bit for bit.

#include <cstdint>

#include "chart/BarSeries.h"

namespace vorn::barloops {

// Running price extremes of a load.
struct Extremes {
    float high = -100000, low = 100000;
};

// Running volume statistics of a load.
struct VolumeStats {
    std::int64_t sum = 0;
    std::int32_t count = 0;
    std::int32_t min = 100000000, max = 0;

    void Add(std::int32_t v) {
        ++count;
        if (v < min) min = v;
        if (v > max) max = v;
        sum += v;
    }
};

// One bar per record of `bytes` (n whole price records, the first of them
// record `first`), with the extremes and the volume statistics of all of
// them. Cannot fail.
void LoadDaysPlain(const char* bytes, int n, std::int16_t first, std::int16_t recType, Bar* bars,
                   Extremes& ext, VolumeStats& stats);
// The same, eight records at a time. Only where WideLoopsRun().
void LoadDaysWide(const char* bytes, int n, std::int16_t first, std::int16_t recType, Bar* bars,
                  Extremes& ext, VolumeStats& stats);
// This processor runs the wide loops.
bool WideLoopsRun();

// Where a weekly or monthly load failed: the index of the record being
// handled and the number of bars written.
struct PeriodStop {
    int record = 0;
    int bars = 0;
};

// One bar per week (monthly false) or month of the n records of `bytes`.
// Returns the number of bars written; a failure (a date that is no day, a
// weekly volume beyond 32 bits) throws VbError with `stop` telling where, and
// leaves only the bars written before it.
int LoadPeriodsPlain(bool monthly, const char* bytes, int n, std::int16_t first,
                     std::int16_t recType, Bar* bars, PeriodStop& stop);
// Monthly bars as LoadPeriodsPlain(true, ...) gives them, eight records at
// a time. Only where WideLoopsRun().
int LoadMonthsWide(const char* bytes, int n, std::int16_t first, std::int16_t recType, Bar* bars,
                   PeriodStop& stop);

}  // namespace vorn::barloops
