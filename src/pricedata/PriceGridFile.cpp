/*
 * Reads a security's price file into records for the grid and writes the grid's rows back, with a
 * message for each failure. A save keeps a progress box and the busy pointer up for its whole
 * length through SaveNotice. It copies the file aside first and only then builds the records and
 * rewrites the file. A row that fails conversion therefore stops the save before the price file is
 * rewritten.
 */
#include "pricedata/PriceGridFile.h"

#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/PriceFile.h"
#include "platform/Errors.h"

namespace vorn {

bool ReadGridRecords(Context& ctx, const std::string& path, std::vector<PriceRecord>& out) {
    // The guard holds the busy pointer for the whole read and releases it on every return.
    BusyGuard busy(ctx.busy());
    out.clear();
    if (!FileExists(ctx, path)) {
        ctx.messages().MsgBox(path + " NOT FOUND", mb::OKOnly, std::string("Data File"));
        return false;
    }
    ReadPriceFile(ctx.fs(), path, out);
    // PriceCount is set before the empty check, so an empty file leaves it at 0.
    ctx.data.PriceCount = static_cast<std::int16_t>(out.size());
    if (out.empty()) {
        ctx.messages().MsgBox("No data on file for " + path, mb::OKOnly, std::string("Data File"));
        return false;
    }
    return true;
}

namespace {

// The progress box and the busy pointer for the length of a save.
class SaveNotice {
public:
    SaveNotice(Context& ctx, int rows) : box_(ctx.taskBox()), busy_(ctx.busy()) {
        box_.Show("SAVE DATA FILE ");
        box_.SetLabel(1, "SAVING - WAIT");
        box_.SetLabel(2, "");
        // A single row would give the range 1..1, which is widened to 1..2 so the progress box
        // still has a span.
        box_.SetRange(1, rows == 1 ? 2 : rows);
    }
    // Closing in the destructor takes the box down on every exit from the save, early returns and
    // raises included.
    ~SaveNotice() { box_.Close(); }
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;
    void Progress(int row) { box_.SetValue(row); }

private:
    ITaskBox& box_;
    BusyGuard busy_;
};

// Copies the price file to the backup copy; false (after its message) when
// the copy cannot be made.
bool CopyBeforeSave(Context& ctx, const std::string& path) {
    const std::string backup = ctx.shell.ChtData + kSaveBackupName;
    // The loop repeats until the copy succeeds or fails with an error other than device
    // unavailable. Each retry follows the shown message.
    for (;;) {
        try {
            ctx.fs().Copy(path, backup);
            return true;
        } catch (const VbError& e) {
            if (e.number() == err::DeviceUnavailable) {
                ctx.messages().MsgBox("Device not available. Try again");
                continue;
            }
            ctx.messages().MsgBox(std::to_string(e.number()) + " Cannot continue");
            return false;
        }
    }
}

}  // namespace

bool SaveGridRecords(Context& ctx, const std::string& path, const IPriceRows& rows) {
    // The notice is built before the backup copy, so the box and pointer cover both the copy and
    // the rewrite.
    SaveNotice notice(ctx, rows.RowCount());
    if (!CopyBeforeSave(ctx, path)) return false;
    try {
        const std::vector<PriceRecord> recs =
            BuildRecords(rows, [&notice](int r) { notice.Progress(r); });
        RewritePriceFile(ctx.fs(), path, recs);
    } catch (const std::exception&) {
        ctx.messages().MsgBox("Unable to save data", mb::OKOnly, std::string("Saving Data"));
        return false;
    }
    return true;
}

}  // namespace vorn
