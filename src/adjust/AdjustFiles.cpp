/*
 * Writes an adjustment to a security's price file and its rescaled chart notes, with a recovery
 * file between the two writes. WriteAdjustment writes the pending file (heading, price path,
 * adjustment line, description, then the new note lines), then the prices, then the notes, and
 * finally removes the pending file. FinishPendingNotes reads that file back and recomputes a
 * digest of the rescaled price records to tell whether the prices reached disk. If they did, it
 * writes the waiting notes; if not, it drops the file as stale. Every write and removal goes
 * through ChangingFile, naming the file and the step.
 */
#include "adjust/AdjustFiles.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "adjust/ChartNotes.h"
#include "chart/AnnotationFiles.h"
#include "datafiles/RecordIO.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

// A first line other than this heading makes ReadPending treat the file as stale.
constexpr const char* kPendingHeading = "VORN adjustment notes 1";
constexpr std::size_t kPendingHeader = 4;  // lines before the notes

// Copies the raw bits so that the adjustment line records the factor and multiplier exactly, and a
// later comparison of two lines is bit for bit.
std::uint32_t BitsOf(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
std::uint64_t BitsOf(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The line that says which adjustment the notes belong to.
std::string AdjustmentLine(const PriceAdjustment& a, std::uint64_t digest) {
    // Puts out the event record in decimal, then the factor's 32 bits, the multiplier's 64 bits
    // and the digest in hex. For example, record 120 with factor 0.5f starts "120 3f000000 ". The
    // whole line stays under 60 characters.
    char line[96];
    std::snprintf(line, sizeof line, "%" PRId32 " %08" PRIx32 " %016" PRIx64 " %016" PRIx64,
                  a.eventRecord, BitsOf(a.factor), BitsOf(a.Multiplier()), digest);
    return line;
}

struct Pending {
    std::string pricePath;
    std::string adjustment;  // the adjustment line
    std::int32_t eventRecord = 0;
    std::uint64_t digest = 0;
    std::string desc;
    std::vector<std::string> notes;
};

// The pending file as written; none when it is not one (a damaged file is
// treated as stale).
std::optional<Pending> ReadPending(const FileSystem& fs, const std::string& path) {
    const std::vector<std::string> lines = ReadTextLines(fs, path);
    if (lines.size() < kPendingHeader || lines[0] != kPendingHeading) return std::nullopt;
    Pending p;
    p.pricePath = lines[1];
    p.adjustment = lines[2];
    std::uint32_t factor = 0;
    std::uint64_t times = 0;
    // The factor and multiplier are parsed only to check the line's form; the later comparison
    // uses the raw line text.
    if (std::sscanf(lines[2].c_str(), "%" SCNd32 " %" SCNx32 " %" SCNx64 " %" SCNx64, &p.eventRecord,
                    &factor, &times, &p.digest) != 4)
        return std::nullopt;
    p.desc = lines[3];
    p.notes.assign(lines.begin() + kPendingHeader, lines.end());
    return p;
}

void WritePriceFile(const FileSystem& fs, const std::string& path, std::string_view bytes) {
    ChangingFile(path, "written", [&] { fs.WriteAllAtomic(path, bytes); });
}

void WriteNotes(const FileSystem& fs, const std::string& path, const std::vector<std::string>& lines) {
    ChangingFile(path, "written", [&] { WriteTextLines(fs, path, lines); });
}

void RemovePending(const FileSystem& fs, const std::string& path) {
    ChangingFile(path, "removed", [&] { fs.Remove(path); });
}

}  // namespace

std::string PendingNotesPath(const ChartNotesPlace& notes, std::string_view code) {
    return AnnotationPath(notes.folder, code, ".Txt.pending");
}

// Hashes the first `records` records, or fewer when the bytes run out; a negative count hashes
// nothing. XORing in the byte count makes the digest depend on how many bytes were hashed.
std::uint64_t PriceRecordsDigest(std::string_view priceBytes, std::int32_t records) {
    const std::size_t n =
        std::min(priceBytes.size(), std::size_t(std::max(records, 0)) * kPriceRecordLength);
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(priceBytes[i]);
        h *= 1099511628211ull;
    }
    return h ^ n;
}

PendingNotes FinishPendingNotes(const ChartNotesPlace& notes, const AdjustRequest& r) {
    const FileSystem& fs = notes.fs;
    const std::string path = PendingNotesPath(notes, r.code);
    if (path.empty() || !fs.FileExists(path)) return PendingNotes::None;
    const std::optional<Pending> p = ReadPending(fs, path);
    // The prices it belongs to are in place when the records it rescaled
    // read as they did after the rescale.
    bool written = false;
    // The prices count as written only when the pending file parses, its price file exists, and
    // the recomputed digest matches the one stored before the write.
    if (p && !p->pricePath.empty() && fs.FileExists(p->pricePath)) {
        const std::string bytes = ReadFileOrEmpty(fs, p->pricePath, kPriceRecordLength);
        written = PriceRecordsDigest(bytes, p->eventRecord) == p->digest;
    }
    if (!written) {
        RemovePending(fs, path);  // the prices were never written: start afresh
        return PendingNotes::None;
    }
    // The notes are written before the pending file is removed. A failure between the two leaves
    // the file for the next run, which writes the same already-rescaled lines again rather than
    // rescaling them twice.
    const std::string notesPath = AnnotationPath(notes.folder, r.code, ".txt");
    WriteNotes(fs, notesPath, p->notes);
    RemovePending(fs, path);
    // The line is rebuilt with the stored digest, because this request's digest would need its
    // adjusted bytes. So the event record, factor and multiplier must match bit for bit, the path
    // in any case, and the description exactly.
    const bool same = UCase(p->pricePath) == UCase(r.pricePath) && p->desc == r.adjustment.desc &&
                      p->adjustment == AdjustmentLine(r.adjustment, p->digest);
    return same ? PendingNotes::FinishedThis : PendingNotes::FinishedOther;
}

AdjustOutcome WriteAdjustment(const ChartNotesPlace& place, const AdjustRequest& r,
                              std::string priceBytes, std::string* eventDate) {
    std::string date;
    // The prices are rescaled in memory first, and any outcome but Done returns before the disk is
    // touched.
    const AdjustOutcome outcome = AdjustPriceBytes(priceBytes, r.adjustment, &date);
    if (outcome != AdjustOutcome::Done) return outcome;
    if (eventDate) *eventDate = date;
    const FileSystem& fs = place.fs;
    const std::optional<RescaledNotes> notes = RescaledNoteLines(place, r.code, date, r.notesFactor);
    // With no notes to rescale, only the price file is written and no pending file is made.
    if (!notes) {
        WritePriceFile(fs, r.pricePath, priceBytes);
        return outcome;
    }
    const std::string pendingPath = PendingNotesPath(place, r.code);
    // The digest covers the adjusted bytes up to the event record, which is what
    // FinishPendingNotes recomputes from disk.
    std::vector<std::string> pending{
        kPendingHeading, r.pricePath,
        AdjustmentLine(r.adjustment, PriceRecordsDigest(priceBytes, r.adjustment.eventRecord)),
        r.adjustment.desc};
    pending.insert(pending.end(), notes->lines.begin(), notes->lines.end());
    // The order is what recovery relies on: pending file, prices, notes, then removal of the
    // pending file.
    ChangingFile(pendingPath, "written", [&] { WriteTextLines(fs, pendingPath, pending); });
    WritePriceFile(fs, r.pricePath, priceBytes);
    WriteNotes(fs, notes->path, notes->lines);
    RemovePending(fs, pendingPath);
    return outcome;
}

}  // namespace vorn
