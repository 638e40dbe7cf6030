/*
 * ScanWalk hands out the name file's records one at a time. For as long as it lives it locks the
 * menus, shows the progress box and turns on the busy pointer, and its destructor undoes all
 * three. Tail reads the last records of a security's price file. WalkResult collects the counts,
 * the cancel flag and the unreadable files, which CancelledNote and UnreadableNote turn into
 * message text.
 */
#include "scans/ScanWalk.h"

#include <algorithm>

#include "common/Context.h"
#include "common/MenuLocking.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Errors.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

ScanWalk::ScanWalk(Context& ctx, Menus menus) : ctx_(ctx) {
    const FileSystem& fs = ctx_.fs();
    const std::string& folder = ctx_.shell.ChtData;
    names_ = ReadFileOrEmpty(fs, NameFilePath(folder), kNameRecordLength);
    result.total = CheckRecordCount(names_.size() / kNameRecordLength);
    // Keys are upper-cased so a code finds its price file whatever the case on disk; the name as
    // listed is kept for opening the file.
    for (std::string& f : fs.ListFiles(folder + "*.WDT")) files_.emplace(UCase(f), std::move(f));

    if (menus == Menus::All)
        LockAllMenus(ctx_);
    else
        LockMainMenus(ctx_);
    ctx_.busy().SetBusy(true);
    ITaskBox& box = ctx_.taskBox();
    box.Show("");
    box.SetLabel(1, "Checking Data - WAIT");
    box.SetLabel(2, "Checking:");
    // A maximum of at least 1 keeps the range valid when the name file is empty.
    box.SetRange(0, std::max(1, result.total));
    // Reset so that a Cancel left over from before the walk does not stop it at once.
    ctx_.shell.CancelRequested = false;
}

ScanWalk::~ScanWalk() {
    if (ctx_.taskBox().IsShown()) ctx_.taskBox().Close();
    ctx_.busy().SetBusy(false);
    RestoreMainMenus(ctx_);
}

bool ScanWalk::Next(NameRecord& r, std::int32_t& recNo) {
    if (result.examined >= result.total) return false;
    ctx_.host().DoEvents();
    // DoEvents lets a Cancel click be handled; it is checked before the next record is taken, so
    // examined counts only the records handed out.
    if (ctx_.shell.CancelRequested) {
        result.cancelled = true;
        return false;
    }
    recNo = ++result.examined;
    DecodeNameRecord(names_.data() + static_cast<size_t>(recNo - 1) * kNameRecordLength, r);
    return true;
}

void ScanWalk::Show(std::int32_t recNo, const NameRecord& r) {
    ctx_.taskBox().SetValue(recNo);
    ctx_.taskBox().SetLabel(3, r.Code);
}

bool ScanWalk::Tail(const NameRecord& r, std::int32_t wanted, std::string& tail,
                    std::int32_t& count) {
    const std::string fileName = PriceFileName(r.Code);
    const auto found = fileName.empty() ? files_.end() : files_.find(UCase(fileName));
    // A missing price file is passed over without being counted as unreadable.
    if (found == files_.end()) return false;
    try {
        const RecordFile prices(ctx_.fs(), ctx_.shell.ChtData + found->second, kPriceRecordLength,
                                RecordFile::Mode::ReadOnly);
        count = CheckRecordCount(prices.Count());
        if (count < 2) return false;
        // At least two records are read; for example, count 500 with wanted 101 reads records 400
        // to 500.
        const std::int32_t first = std::max(1, count - std::max(wanted, 2) + 1);
        tail = prices.ReadRange(first, count - first + 1);
    } catch (const VbError&) {
        result.unreadable.push_back(found->second);
        return false;
    }
    return tail.size() >= 2 * static_cast<size_t>(kPriceRecordLength);
}

std::string CancelledNote(const WalkResult& w) {
    if (!w.cancelled) return "";
    return "The scan was cancelled after " + std::to_string(w.examined) + " of " +
           std::to_string(w.total) + " securities.\n";
}

std::string UnreadableNote(const WalkResult& w) {
    if (w.unreadable.empty()) return "";
    std::string text = "\n" + std::to_string(w.unreadable.size()) +
                       " price files could not be read and were passed over:";
    for (const std::string& f : w.unreadable) text += " " + f;
    return text;
}

}  // namespace vorn
