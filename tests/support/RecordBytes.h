#pragma once
// Stored bytes of records, for putting small price, name and chart list
// files in place.

#include <string>
#include <utility>
#include <vector>

#include "datafiles/Records.h"

namespace vorn::test {

// A name record with the code (blank-padded), the record type and the name;
// the other fields as a new record has them.
std::string NameRecordBytes(const std::string& code, int recType, const std::string& name = "");

std::string PriceRecordBytes(const PriceRecord& r);
// One trading day.
std::string PriceDay(const std::string& date, float open, float high, float low, float close,
                     int volume = 0);

// A chart list file: (name-record number, code) per entry.
std::string ChartListBytes(const std::vector<std::pair<int, std::string>>& entries);
// A name file of these codes (share records without names).
std::string NameFileBytes(const std::vector<std::string>& codes);

// Record n (from 1) of a price file's bytes.
PriceRecord PriceRecordAt(const std::string& bytes, int n);

}  // namespace vorn::test
