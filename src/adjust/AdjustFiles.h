#pragma once
// An adjustment written to a security's price file and its chart notes. The
// two files are rewritten one after the other, so the notes' new lines wait
// beside them, in "<code>.Txt.pending" in the annotations folder, from before
// the prices are written until the notes are, together with the adjustment
// and a digest of the price records it rescaled. A run that fails or dies
// between the two is finished by the next adjustment of the security (the
// manual window's or a bulk run's), and no note is ever rescaled twice.

#include <cstdint>
#include <string>
#include <string_view>

#include "adjust/ChartNotes.h"
#include "adjust/PriceAdjust.h"

namespace vorn {

struct AdjustRequest {
    std::string pricePath;
    std::string code;  // names the notes file (trimmed there)
    PriceAdjustment adjustment;
    double notesFactor = 0;  // what the notes' prices are multiplied by
};

// The file beside the notes that holds an unfinished adjustment's notes.
std::string PendingNotesPath(const ChartNotesPlace& notes, std::string_view code);

// A digest of the records 1 .. `records` of a price file's bytes (fewer when
// the file is shorter): what an adjustment up to that record left.
std::uint64_t PriceRecordsDigest(std::string_view priceBytes, std::int32_t records);

enum class PendingNotes {
    None,           // nothing was waiting (a stale file, whose prices were never written, is removed)
    FinishedThis,   // this very adjustment had its prices written: its notes are now written too
    FinishedOther,  // another adjustment of the security was finished; this one is still to do
};

// Finishes an adjustment of the request's security whose prices were
// written but whose notes were not. A failed write throws FileError.
PendingNotes FinishPendingNotes(const ChartNotesPlace& notes, const AdjustRequest& r);

// Adjusts the prices in `priceBytes` (the price file as read) and writes
// them, with the security's notes rescaled (the pending file written before
// the prices and removed after the notes). Nothing is written unless the
// outcome is Done. A failed write throws FileError naming the file; the
// files are then each whole, and the next adjustment finishes the notes.
AdjustOutcome WriteAdjustment(const ChartNotesPlace& notes, const AdjustRequest& r,
                              std::string priceBytes, std::string* eventDate = nullptr);

}  // namespace vorn
