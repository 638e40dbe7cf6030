#pragma once
// Process-wide values of the market data files: the shared record buffers
// and the current code.

#include <array>
#include <cstdint>
#include <string>

#include "datafiles/Records.h"

namespace vorn {

struct DataState {
    NameRecord NameRec;                // the current security
    PriceRecord PriceRec;              // the shared price record buffer
    std::int16_t CurRecNo = 0;         // record number of NameRec in the name file
    std::string CurCode;               // a code being looked up (six characters after FindCode)
    std::string DataFile;              // price file of the current security
    std::int16_t NameCount = 0;        // records of the name file at the last lookup or list check
    std::int16_t PriceCount = 0;       // records of the price file last opened whole
    std::int16_t ListCount = 0;        // records of the chart list last opened by the list check
    std::string CopySource, CopyDest;  // backup window hand-over
    std::int16_t NoVolumeDays = 0;     // days without trading the data check lists (0: 30)
    // The record types 1, 2, 4 and 5 chosen in "Record Types to Check".
    std::array<bool, 4> CheckRecTypes{};
};

}  // namespace vorn
