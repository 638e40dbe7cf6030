/*
 * Finds, changes and rewrites name records by working on the name file's raw bytes, where each
 * record is kNameRecordLength bytes and its code sits at kNameCodeOffset. NameRecordNumberOf,
 * FindCode and FindCodeIn compare the padded six-character code exactly; NameCodeMap and
 * FindCodeName compare trimmed codes. FindCode and FindCodeIn share LookUpCode, which leaves its
 * result in ctx.data. UpdateNameRecord finds its record the way NameRecordNumberOf does and writes
 * back that record alone.
 */
#include "datafiles/NameFile.h"

#include <cstring>

#include "common/Context.h"
#include "datafiles/PriceFile.h"
#include "platform/Progress.h"
#include "platform/Text.h"

namespace vorn {

std::string NameFilePath(const std::string& folder) {
    return folder + kNameFileName;
}

void RewriteNameFile(const FileSystem& fs, const std::string& path,
                     const std::vector<NameRecord>& recs) {
    RequireFilePath(path);
    RewriteNameFileBytes(fs, path, EncodeRecords(recs));
}

void RewriteNameFileBytes(const FileSystem& fs, const std::string& path, std::string_view bytes) {
    RequireFilePath(path);
    // The old file is copied to the backup before the atomic write, so a copy that throws ends the
    // rewrite with the name file untouched; when no name file exists yet, no backup is made.
    if (fs.FileExists(path)) fs.Copy(path, WinFolderOf(path) + kNameBackupName);
    fs.WriteAllAtomic(path, bytes);
}

std::int32_t NameRecordNumberOf(std::string_view nameBytes, std::int32_t recNo,
                                std::string_view code) {
    // Only whole records count, so a trailing part record is ignored; more than 32,767 records
    // throws the overflow VbError.
    const std::int32_t count = CheckRecordCount(nameBytes.size() / kNameRecordLength);
    const std::string wanted = PadField(code, kNameCodeWidth);
    // Record n (from 1) starts at (n - 1) * kNameRecordLength: with 96-byte records, record 3
    // starts at byte 192 and its code at byte 194.
    auto holds = [&](std::int32_t n) {
        const char* p = nameBytes.data() + std::size_t(n - 1) * kNameRecordLength;
        return std::memcmp(p + kNameCodeOffset, wanted.data(), kNameCodeWidth) == 0;
    };
    // The given number is tried first, so a caller that knows it pays one comparison; an
    // out-of-range or stale number (0, say) falls back to the scan from record 1, which returns
    // the first of any duplicates.
    if (recNo >= 1 && recNo <= count && holds(recNo)) return recNo;
    for (std::int32_t n = 1; n <= count; ++n)
        if (holds(n)) return n;
    return 0;
}

// Codes are added in record order and Add keeps the first number per key, so with one code in
// records 4 and 9 a lookup gives 4.
NameCodeMap::NameCodeMap(std::string_view nameBytes) {
    const std::int32_t count = CheckRecordCount(nameBytes.size() / kNameRecordLength);
    first_.reserve(std::size_t(count));
    for (std::int32_t n = 1; n <= count; ++n) {
        const char* p = nameBytes.data() + std::size_t(n - 1) * kNameRecordLength;
        Add(std::string_view(p + kNameCodeOffset, kNameCodeWidth), n);
    }
}

namespace {
// Drops only spaces at both ends; an all-blank field gives an empty view, so every blank code
// shares one key.
std::string_view TrimmedView(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
}  // namespace

std::int32_t NameCodeMap::FirstRecordOf(std::string_view code) const {
    // The transparent Hash and equal_to<> let the lookup take the string_view without building a
    // std::string.
    const auto it = first_.find(TrimmedView(code));
    return it == first_.end() ? 0 : it->second;
}

void NameCodeMap::Add(std::string_view code, std::int32_t recNo) {
    // try_emplace leaves an existing key's number untouched; the key is copied into a std::string
    // because the view points into the caller's bytes.
    first_.try_emplace(std::string(TrimmedView(code)), recNo);
}

std::int32_t UpdateNameRecord(const FileSystem& fs, const std::string& path, std::int32_t recNo,
                              std::string_view code, const std::function<void(char*)>& change) {
    // A missing file reads as empty, so the lookup returns 0 before anything is written and no
    // file is created.
    std::string bytes = ReadFileOrEmpty(fs, path, kNameRecordLength);
    const std::int32_t n = NameRecordNumberOf(bytes, recNo, code);
    if (n == 0) return 0;
    char* rec = bytes.data() + std::size_t(n - 1) * kNameRecordLength;
    // change edits the record inside the in-memory copy; only that record's bytes are then written
    // at its offset.
    change(rec);
    WriteRecordBytes(fs, path, kNameRecordLength, n, rec);
    return n;
}

namespace {

void LookUpCode(Context& ctx, std::string_view bytes) {
    auto& d = ctx.data;
    // CurCode is normalised in place, so later code sees the padded, upper-cased form that was
    // compared.
    d.CurCode = UCase(PadField(d.CurCode, kNameCodeWidth));
    const std::int16_t count = CheckRecordCount(bytes.size() / kNameRecordLength);
    d.NameCount = count;

    const char* code = d.CurCode.data();
    for (std::int32_t n = 1; n <= count; ++n) {
        const char* p = bytes.data() + std::size_t(n - 1) * kNameRecordLength;
        if (std::memcmp(p + kNameCodeOffset, code, kNameCodeWidth) == 0) {
            DecodeNameRecord(p, d.NameRec);
            d.CurRecNo = static_cast<std::int16_t>(n);
            // A code that cannot be a file name has no price file.
            d.DataFile = PriceFilePath(ctx.shell.ChtData, d.NameRec.Code);
            return;
        }
    }

    // The scan leaves the last record read in NameRec, as the record-by-record
    // reading always did.
    if (count > 0)
        DecodeNameRecord(bytes.data() + std::size_t(count - 1) * kNameRecordLength, d.NameRec);
    // The not-found number is the one an appended record would get: with 10 records it is 11; a
    // file of 32,767 records throws overflow here instead of wrapping.
    const std::int16_t next = CheckRecordCount(std::int64_t{count} + 1);
    ctx.messages().MsgBox("No File For That Name");
    d.DataFile.clear();
    d.CurRecNo = next;
}

}  // namespace

void FindCode(Context& ctx) {
    BusyGuard busy(ctx.busy());
    // A lookup reads the file once, read-only; a missing file holds no records.
    LookUpCode(ctx, ReadFileOrEmpty(ctx.fs(), NameFilePath(ctx.shell.ChtData), kNameRecordLength));
}

void FindCodeIn(Context& ctx, std::string_view nameFileBytes) {
    BusyGuard busy(ctx.busy());
    LookUpCode(ctx, nameFileBytes);
}

void FindCodeName(const FileSystem& fs, const std::string& chtData, const std::string& code,
                  std::string& name, std::string& cls) {
    name.clear();
    cls.clear();
    const std::string path = NameFilePath(chtData);
    if (!fs.FileExists(path)) return;
    const std::string bytes = ReadFileOrEmpty(fs, path, kNameRecordLength);
    const std::size_t count = CheckRecordCount(bytes.size() / kNameRecordLength);
    // Only the wanted code is upper-cased; stored codes are trimmed and compared as stored, so "
    // abc " looks for "ABC".
    const std::string wanted = UCase(Trim(code));
    for (std::size_t i = 0; i < count; ++i) {
        const char* p = bytes.data() + i * kNameRecordLength;
        if (Trim(std::string_view(p + kNameCodeOffset, kNameCodeWidth)) == wanted) {
            NameRecord r;
            DecodeNameRecord(p, r);
            name = Trim(r.Name);
            cls = r.IndClass;
            return;
        }
    }
}

}  // namespace vorn
