/*
 * Gathers the latest day's market moves and lays them out for the statistics grid. RunMoverPass
 * reads the name file once and filters each code. For each code that passes it reads the last two
 * price records, classifies them with MoveOf, counts them and keeps every nonzero move; SortMovers
 * then puts these largest first. LayOutMovers turns the pass into grid texts, taking names from
 * the function NameFileNames builds over a name file read once. TopCountOf turns the Top box text
 * into the row count that LayOutMovers takes.
 */
#include "scans/TopMovers.h"

#include <algorithm>
#include <memory>

#include "common/Context.h"
#include "common/FileProblems.h"
#include "common/GapSort.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFolder.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "platform/Text.h"

namespace vorn {

// Columns 6 and 7 stay blank between the rises side (columns 1 to 5) and the falls side (columns 8
// to 12).
const std::array<const char*, kMoverColumns> kMoverHeadings = {
    "Code", "Name", "RISES\r\nPrevious", "Latest", "+%\r\nClass", "", "",
    "Code", "Name", "FALLS\r\nPrevious", "Latest", "-%"};

// Index 1 and any index outside 0 to 3 give FullyPaid.
StatsFilter StatsFilterOfOption(int index) {
    switch (index) {
        case 0: return StatsFilter::All;
        case 2: return StatsFilter::NoWarrants;
        case 3: return StatsFilter::WarrantsOnly;
        default: return StatsFilter::FullyPaid;
    }
}

// Only the length of the code counts: a 4- or 5-character code passes NoWarrants but neither
// FullyPaid nor WarrantsOnly.
bool PassesStatsFilter(StatsFilter filter, std::string_view code) {
    switch (filter) {
        case StatsFilter::All: return true;
        case StatsFilter::FullyPaid: return code.size() == 3;
        case StatsFilter::NoWarrants: return code.size() < 6;
        case StatsFilter::WarrantsOnly: return code.size() == 6;
    }
    return false;
}

LastMove MoveOf(const PriceRecord& previous, const PriceRecord& last) {
    LastMove m;
    // Untraded is judged on the last record alone and leaves the fraction 0, whatever the closes
    // did.
    if (last.Volume <= 1) {
        m.kind = MoveKind::Untraded;
        return m;
    }
    const float latest = last.Close, before = previous.Close;
    // Equal closes keep the default kind, Steady, with fraction 0.
    if (latest == before) return m;
    m.kind = latest > before ? MoveKind::Rise : MoveKind::Fall;
    // A previous close of 0 still counts as a rise or fall but keeps fraction 0, so the pass
    // counts it without listing it.
    if (before == 0) return m;
    // The difference is kept as a single before it is divided.
    const float diff = m.kind == MoveKind::Rise ? latest - before : before - latest;
    // Example: before 2.00 and latest 2.10 give about 0.05, stored as 0.0500; a fall from 2.00 to
    // 1.90 gives -0.0500. A move under half of 0.0001 of the previous close rounds to 0 and is
    // counted but not listed.
    const double fraction = static_cast<double>(diff) / static_cast<double>(before);
    m.fraction = Fixed4::FromDouble(m.kind == MoveKind::Rise ? fraction : -fraction);
    return m;
}

void SortMovers(std::vector<MoverEntry>& movers) {
    if (movers.size() < 2) return;
    // The keys are a copy; GapSortOrder gives the entries' positions in sorted order, and the
    // entries are then moved into that order.
    std::vector<Fixed4> keys;
    keys.reserve(movers.size());
    for (const MoverEntry& m : movers) keys.push_back(m.fraction);
    // Descending: an element moves up past one whose key is not greater.
    const std::vector<std::int32_t> order = GapSortOrder(std::move(keys), std::greater<Fixed4>());
    std::vector<MoverEntry> sorted;
    sorted.reserve(movers.size());
    for (std::int32_t i : order) sorted.push_back(std::move(movers[size_t(i)]));
    movers = std::move(sorted);
}

namespace {

std::string CloseText(float close) {
    return FormatNumber(close, "0.00#");
}

}  // namespace

bool RunMoverPass(Context& ctx, StatsFilter filter, ITaskBox& bar, MoverPass& out) {
    // Cleared first so that every early return leaves an empty pass.
    out = {};
    const std::string& folder = ctx.shell.ChtData;
    try {
        const std::string names =
            ReadFileOrEmpty(ctx.fs(), NameFilePath(folder), kNameRecordLength);
        // Bytes past the last whole record are ignored.
        const auto nameCount = static_cast<std::int32_t>(names.size() / kNameRecordLength);
        if (nameCount == 0) {
            ctx.messages().MsgBox("There is no Name File ", mb::OKOnly, std::string("Statistics"));
            // An absent or empty name file counts as success with an empty pass, unlike a cancel
            // or a read error.
            return true;
        }
        bar.SetRange(1, nameCount);
        bar.SetLabel(1, "Checking Statistics");
        PriceFolder prices(ctx.fs(), folder);
        std::vector<PriceRecord> lastTwo;
        MarketCounts& n = out.counts;
        // Reset so that a cancel from before this pass does not end it at the first security.
        ctx.shell.CancelRequested = false;
        for (std::int32_t r = 1; r <= nameCount; ++r) {
            bar.SetValue(r);
            const char* rec = names.data() + std::size_t(r - 1) * kNameRecordLength;
            const std::string code = Trim(std::string_view(rec + kNameCodeOffset, kNameCodeWidth));
            // ReadLast must give at least two records: lastTwo[0] is the previous day and
            // lastTwo[1] the latest. Codes that fail the filter or lack two records are counted
            // nowhere.
            if (PassesStatsFilter(filter, code) && prices.ReadLast(code, 2, lastTwo) > 1) {
                const LastMove m = MoveOf(lastTwo[0], lastTwo[1]);
                switch (m.kind) {
                    case MoveKind::Untraded: ++n.untraded; break;
                    case MoveKind::Rise: ++n.rises; break;
                    case MoveKind::Fall: ++n.falls; break;
                    case MoveKind::Steady: ++n.steady; break;
                }
                // Traded is therefore rises + falls + steady.
                if (m.kind != MoveKind::Untraded) ++n.traded;
                // Only nonzero fractions are listed, so the list never holds steady or untraded
                // securities.
                if (m.fraction != Fixed4())
                    out.movers.push_back({code, CloseText(lastTwo[1].Close),
                                          CloseText(lastTwo[0].Close), m.fraction});
            }
            // DoEvents lets the progress box's Cancel set CancelRequested before it is tested.
            ctx.host().DoEvents();
            if (ctx.shell.CancelRequested) {
                // A cancel discards the counts as well as the movers.
                out = {};
                return false;
            }
        }
        if (out.movers.size() > 1) bar.SetLabel(1, "SORTING STATISTICS");
        SortMovers(out.movers);
        return true;
    } catch (const VbError& e) {
        out = {};
        ctx.busy().SetBusy(false);
        ctx.messages().MsgBox(
            FileProblemMessage(e.number(), e.description().empty() ? ErrorDescription(e.number())
                                                                   : e.description()),
            mb::OKOnly, std::string("Error"));
        return false;
    }
}

std::function<std::string(const std::string&)> NameFileNames(Context& ctx) {
    struct Names {
        std::string bytes;
        NameCodeMap map;
    };
    // Shared so that every copy of the returned function uses the same bytes and map, which live
    // as long as the last copy.
    auto names = std::make_shared<Names>();
    names->bytes = ReadFileOrEmpty(ctx.fs(), NameFilePath(ctx.shell.ChtData), kNameRecordLength);
    names->map = NameCodeMap(names->bytes);
    return [names](const std::string& code) -> std::string {
        const std::int32_t r = names->map.FirstRecordOf(code);
        // FirstRecordOf gives a 1-based record number, or 0 or less when the code is absent.
        if (r <= 0) return {};
        NameRecord rec;
        DecodeNameRecord(names->bytes.data() + std::size_t(r - 1) * kNameRecordLength, rec);
        return Trim(rec.Name);
    };
}

int TopCountOf(std::string_view text) {
    // Example: "" gives 20, "12.5" rounds to 12, "2500" is held to 1000 and "-3" to 0.
    if (Trim(text).empty()) return 20;
    double v = 0;
    try {
        v = RoundHalfEven(Val(text));
    } catch (const VbError&) {
        // beyond any number: the end of the range its sign points to
        v = Trim(text).front() == '-' ? 0 : 1000;
    }
    return static_cast<int>(std::clamp(v, 0.0, 1000.0));
}

MoverTable LayOutMovers(const MoverPass& pass, int topCount,
                        const std::function<std::string(const std::string&)>& nameOf) {
    MoverTable t;
    // Room for the requested rows, one blank row and the five count rows. When fewer movers are
    // held the count rows move up and the last rows stay blank. Example: 20 asked and 3 held give
    // 26 rows, with movers in rows 1 to 3 and counts in rows 5 to 9.
    t.rows = topCount + 6;
    t.cells.assign(size_t(t.rows), {});
    const auto held = static_cast<int>(pass.movers.size());
    t.topCount = std::min(topCount, held);
    auto percent = [](Fixed4 f) { return FormatNumber(f.ToDouble(), "0.00 %"); };
    for (int i = 1; i <= t.topCount; ++i) {
        auto& row = t.cells[size_t(i - 1)];
        const MoverEntry& rise = pass.movers[size_t(i - 1)];
        if (rise.fraction > Fixed4()) {
            row[0] = rise.code;
            row[1] = nameOf(rise.code);
            row[2] = rise.previous;
            row[3] = rise.latest;
            row[4] = percent(rise.fraction);
        }
        // The falls are read from the end, so row i takes entry held - i. With few movers the same
        // entry can be reached from both sides, but the sign tests show it only on its own side.
        const MoverEntry& fall = pass.movers[size_t(held - i)];
        if (fall.fraction < Fixed4()) {
            row[7] = fall.code;
            row[8] = nameOf(fall.code);
            row[9] = fall.previous;
            row[10] = fall.latest;
            row[11] = percent(fall.fraction);
        }
    }
    const MarketCounts& n = pass.counts;
    const std::pair<const char*, std::int32_t> summary[] = {
        {"Rises", n.rises}, {"Falls", n.falls}, {"Steady", n.steady},
        {"Traded", n.traded}, {"Untraded", n.untraded}};
    // One row below the last mover row is left blank.
    int row = t.topCount + 2;
    for (const auto& [label, count] : summary) {
        auto& cells = t.cells[size_t(row - 1)];
        cells[2] = label;
        cells[3] = std::to_string(count);
        ++row;
    }
    return t;
}

}  // namespace vorn
