#pragma once
// Process-wide values of the market data files: the shared record buffers
// and the current code.

#include <array>
#include <cstdint>
#include <string>

#include "datafiles/Records.h"

namespace vorn {

// The chart list editor while it has a list open: the code selection hands
// it the codes the user picks there.
class IChartListEditor {
public:
    virtual ~IChartListEditor() = default;
    // Adds a code (trimmed, upper case) to the open list as the editor's own
    // Add does: a code the list holds already is not added again.
    virtual void AddCode(const std::string& code) = 0;
};

// The chart list windows' hand-over values (apart from the backup window's).
struct ChartListWindowState {
    std::string WorkFile;    // file of the list chosen last ("SubListA.Dat")
    std::string CopySource;  // its title
    // The editor with a list open; null when none is (the code selection
    // then shows the price data instead of adding to a list).
    IChartListEditor* Editor = nullptr;
};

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
    ChartListWindowState Lists;  // the chart list windows
};

}  // namespace vorn
