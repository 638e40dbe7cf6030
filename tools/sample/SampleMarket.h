#pragma once
// A deterministic sample market for tests, benchmarks and the demo: a name
// file, one price file per security and chart lists A and B, written into a
// data folder. The same options always give the same bytes.
//
// The market holds, for N securities over M trading days (weekdays ending on
// or before the end date):
//   - the index "XAO" (type 5), following the mean daily move of the shares;
//   - the advance/decline series "XAD" (type 3) counted from the shares;
//   - one close-only security (type 2);
//   - a few six-character warrants (type 4, category 84) trading over the
//     last 200 days at most;
//   - one share that stopped trading 120 days before the end (earlier in a
//     short market);
//   - random-walk shares (type 4), three of which carry a record with zero
//     prices, and one of which carries an earlier capital change (factor and
//     description on one record).
// The name file is sorted by code.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace vorn::sample {

struct SampleOptions {
    int securities = 40;  // N, at least 8, at most 10,000
    int days = 300;       // M, at least 2, at most 32,767
    std::uint64_t seed = 1;
    std::string endDate =
        "20240628";  // "yyyymmdd"; the last weekday on or before it is the last day
    // The shares one stored volume counts, as a data service stores them (100:
    // hundreds). The index's volume stays the day's total in hundreds.
    int volumeUnit = 1;
};

struct SampleSecurity {
    std::string code;  // trimmed
    std::int16_t recType = 4;
    std::int16_t recNo = 0;  // record number in the name file
    int records = 0;         // records of its price file
    std::string firstDate, lastDate;
};

struct SampleMarket {
    std::vector<std::string> dates;          // trading days, oldest first
    std::vector<SampleSecurity> securities;  // in name file order
    std::string indexCode, advanceDeclineCode, closeOnlyCode, stoppedCode, adjustedCode;
    std::vector<std::string> warrantCodes;
    std::vector<std::string> zeroPriceCodes;  // shares with one record of zero prices
    std::vector<std::string> listA, listB;    // codes of chart lists A and B

    const SampleSecurity* Find(const std::string& code) const;
};

// Writes "Names.dat", the price files and "SubListA.Dat" / "SubListB.Dat"
// into dataFolder (Windows form, ending in "\"; it must exist). Files of the
// same names are replaced. Throws std::invalid_argument for options out of
// range and VbError for file errors.
SampleMarket WriteSampleMarket(const FileSystem& fs, const std::string& dataFolder,
                               const SampleOptions& options);

}  // namespace vorn::sample
