#pragma once
// The data service's whole-market main files ("Mainfile.ASX", "WMMain.SFE",
// ...): fixed 61-byte records written by the service's download program. Only
// the fields the program reads are decoded here.

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

inline constexpr int kMainFileRecordLength = 61;

struct MainFileRecord {
    std::string Code = std::string(6, ' ');  // 6 characters at offset 22, blank-filled
    std::string VolumeCode = "  ";           // 2 characters at offset 56: a whole number -4 to 4
};

void DecodeMainFileRecord(const char* p, MainFileRecord& r);

// The volume code as a whole number (the leading number of its text; blank is 0).
std::int16_t VolumeCodeValue(std::string_view volumeCode);

}  // namespace vorn
