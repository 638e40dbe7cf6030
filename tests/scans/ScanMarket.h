#pragma once
// A small market for the scans' tests: name records and price files of
// given closes, one trading day a record from 1 March 2004.

#include <cstdio>
#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn::test {

// The date of record i (from 0): 28 days a month from March 2004.
inline std::string ScanDay(int i) {
    char date[32];
    std::snprintf(date, sizeof date, "2004%02d%02d", 3 + i / 28, 1 + i % 28);
    return date;
}

class ScanMarket {
public:
    explicit ScanMarket(TestContext& tc) : tc_(tc) { tc_.UseDefaultFolders(); }

    // A name record and, unless `closes` is empty, a price file of these closes.
    void Add(const std::string& code, const std::vector<float>& closes, int recType = 4,
             const std::string& cls = "   ", int category = 0) {
        NameRecord r;
        r.Code = code + std::string(6 - code.size(), ' ');
        r.RecType = static_cast<std::int16_t>(recType);
        r.IndClass = cls;
        r.Category = static_cast<std::int16_t>(category);
        std::string bytes(kNameRecordLength, ' ');
        EncodeNameRecord(r, bytes.data());
        names_ += bytes;
        const std::string& folder = tc_.ctx.shell.ChtData;
        tc_.WriteFile(folder + "Names.dat", names_);
        if (closes.empty()) return;
        std::string prices;
        for (size_t i = 0; i < closes.size(); ++i)
            prices += PriceDay(ScanDay(int(i)), closes[i], closes[i], closes[i], closes[i], 100);
        tc_.WriteFile(folder + code + ".WDT", prices);
    }

    // Closes from `first` rising by `step` a day.
    static std::vector<float> Rising(int days, float first, float step) {
        std::vector<float> closes{first};
        while (static_cast<int>(closes.size()) < days) closes.push_back(closes.back() + step);
        return closes;
    }

private:
    TestContext& tc_;
    std::string names_;
};

}  // namespace vorn::test
