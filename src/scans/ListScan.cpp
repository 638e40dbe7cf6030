/*
 * Runs a list scan through a ScanWalk. Each name record that passes the share filters has its
 * price tail fetched and its last close checked against the price range. It is then handed to the
 * scan's own test, and each line the test returns becomes both a hit and a chart list entry. Chart
 * list Z is written once, after the walk stops, whether the walk finished or was cancelled.
 */
#include "scans/ListScan.h"

#include "datafiles/ChartLists.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "scans/ChartScanRun.h"

namespace vorn {

namespace {

// Only shares pass, and a code that trims to six characters counts as a warrant.
bool Passes(const NameRecord& r, const ShareFilter& f) {
    if (r.Type() != RecordType::Share) return false;
    if (f.classId && !PassesClassFilter(r.IndClass, *f.classId)) return false;
    if (f.category && r.Category != *f.category) return false;
    return !(f.skipWarrants && Trim(r.Code).size() == 6);
}

}  // namespace

ListScanOutcome RunListScan(ScanWalk& walk, const FileSystem& fs, const std::string& listZ,
                            const ShareFilter& filter, std::int32_t wanted, const ShareTest& test) {
    ListScanOutcome out;
    std::vector<ChartListRecord> listed;
    NameRecord r;
    std::int32_t i = 0, count = 0;
    std::string tail;
    while (walk.Next(r, i)) {
        if (!Passes(r, filter)) continue;
        walk.Show(i, r);
        if (!walk.Tail(r, wanted, tail, count)) continue;
        // The last close comes from the final record of the tail, and Tail only returns true when
        // the tail holds at least two records.
        const float lastClose =
            rec::GetF32(tail.data() + tail.size() - kPriceRecordLength, pricefield::Close);
        if (const std::optional<PriceBounds>& range = filter.priceRange;
            range && (lastClose < range->min || lastClose > range->max))
            continue;
        std::optional<std::string> line = test(r, tail, count, lastClose);
        if (!line) continue;
        out.lines.push_back(std::move(*line));
        ChartListRecord e;
        e.NameRecNo = static_cast<std::int16_t>(i);
        e.Code = r.Code;
        listed.push_back(std::move(e));
    }
    // The walk's counts, cancel flag and unreadable files are copied into the outcome so the
    // closing message can report them.
    static_cast<WalkResult&>(out) = walk.result;
    WriteChartList(fs, listZ, listed);
    return out;
}

std::string ListScanEndMessage(const ListScanOutcome& outcome, const ListScanLook& look) {
    std::string text = CancelledNote(outcome);
    text += outcome.lines.empty() ? "No records for the criteria selected were found" : look.found;
    return text + UnreadableNote(outcome);
}

}  // namespace vorn
