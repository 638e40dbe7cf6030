#pragma once
// The second-chart dialog's working part: the second security of a chart
// pair (superimposed, or the lower half of a split screen), chosen by
// stepping through the chart window's list or by typing its code. OK hands
// the choice to the chart window as the chart selection does: ListPos just
// before the entry, then the window's show-next; the flags the pair's
// command set decide how it is drawn. Close abandons the pair.
//
// The Qt dialog (Chart2) shows Code and hands its clicks and keys to the
// calls here, so tests drive it headless.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "datafiles/Records.h"

namespace vorn {

struct Context;

class SecondChart {
public:
    explicit SecondChart(Context& ctx);

    std::string Code;          // the code box (Text1): the entry's code as stored, or as typed
    bool CodeFound = false;    // Code belongs to the entry last read
    bool FolderShown = false;  // "Folder" is offered (whole-market data)

    // Reads the chosen list (an empty chart list falls back to the full list
    // after a message) and the name file, and shows the chart window's
    // current entry (the first when it lies outside the list).
    void Load();
    // The next and previous entries, wrapping at either end with a beep.
    void NextEntry();
    void PreviousEntry();
    // Looks the code box up in the list (upper case, six characters), the
    // first occurrence winning; not found: a message and false.
    bool FindThisCode();
    // OK: when the code is known, `unload` closes the dialog and the chart
    // window shows the entry; false (the dialog stays) when it is not.
    bool Ok(const std::function<void()>& unload);
    // Close: the split screen is given up and the chart window's price chart
    // is drawn again for the entry shown last.
    void Close(const std::function<void()>& unload);

private:
    // Reads the entry at ListPos into NameRec (and ChartListRec).
    void ReadEntry();
    void ShowEntry();

    Context& ctx_;
    std::string nameBytes_;
    std::vector<ChartListRecord> list_;
};

}  // namespace vorn
