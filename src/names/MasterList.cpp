/*
 * Reads the master list files and answers code lookups from them. ReadMasterList loads the list
 * bytes and, through ParseNameCodeTables, the substitution tables. ReadMasterIndex gives each
 * letter's start record, which StartRecordOf turns into the record LookupMasterName scans from.
 * MasterCodesOf lists every code for the update list window, and read failures give empty results
 * or nothing rather than exceptions.
 */
#include "names/MasterList.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

// True only for the 62 ASCII digits and letters; every other value, bytes above 127 included, is
// false, which keeps indexing of the 123-entry tables in range.
bool IsCodeChar(int c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int LetterIndex(char c) {
    const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return (u >= 'A' && u <= 'Z') ? u - 'A' : -1;
}

std::string FirstLine(std::string_view contents) {
    const std::size_t end = contents.find_first_of("\r\n");
    return std::string(contents.substr(0, end));
}

}  // namespace

std::optional<NameCodeTables> ParseNameCodeTables(std::string_view contents) {
    const std::string line = Trim(FirstLine(contents));
    if (line.size() != kNameCodeAlphabet.size()) return std::nullopt;
    NameCodeTables t;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int plain = static_cast<unsigned char>(line[i]);
        const int stored = static_cast<unsigned char>(kNameCodeAlphabet[i]);
        // NameCodeTable is still 0 for a plain character not seen yet, and every code character is
        // non-zero, so a repeat is caught here. For example, a line starting with 'Q' makes the
        // stored '0' decode to 'Q'.
        if (!IsCodeChar(plain) || t.NameCodeTable[plain] != 0) return std::nullopt;
        t.NameDecodeTable[stored] = static_cast<std::int16_t>(plain);
        t.NameCodeTable[plain] = static_cast<std::int16_t>(stored);
    }
    return t;
}

int DecodeNameChar(const NameCodeTables& tables, int c) {
    if (!IsCodeChar(c)) return 0;
    return tables.NameDecodeTable[static_cast<std::size_t>(c)];
}

MasterIndex ParseMasterIndex(std::string_view firstLine) {
    MasterIndex index;
    std::array<std::string, 26> parts;
    std::size_t k = 0;
    for (char c : firstLine) {
        // Blanks are dropped everywhere, so '1 2' reads as 12. A 26th comma means a 27th part,
        // which sets extraParts and ends the scan.
        if (c == ' ') continue;
        if (c == ',') {
            if (++k >= parts.size()) {
                index.extraParts = true;
                break;
            }
            continue;
        }
        parts[k] += c;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        double v = 0;
        try {
            // Rounding is half to even: '2.5' gives 2 and '3.5' gives 4. A value outside the
            // 16-bit range leaves the entry at 0.
            v = RoundHalfEven(Val(parts[i]));
        } catch (const std::exception&) {
            continue;  // beyond any number: no start
        }
        if (v >= -32768 && v <= 32767) index.IndexStart[i] = static_cast<std::int16_t>(v);
    }
    return index;
}

MasterIndex ReadMasterIndex(const Context& ctx) {
    const std::string path = ctx.shell.System + kMasterIndexName;
    try {
        if (!ctx.fs().FileExists(path)) return {};
        return ParseMasterIndex(FirstLine(ctx.fs().ReadAll(path)));
    } catch (const std::exception&) {
        return {};
    }
}

int StartRecordOf(const MasterIndex& index, std::string_view code) {
    if (code.empty()) return 1;
    const char c = code.front();
    // Only an upper-case first letter reads the index; a digit or a lower-case letter starts from
    // record 1. A letter with no start gives 0.
    if (c >= 'A' && c <= 'Z') return index.IndexStart[static_cast<std::size_t>(c - 'A')];
    return 1;
}

std::optional<MasterList> ReadMasterList(const Context& ctx, MasterListMissing* why) {
    auto missing = [why](MasterListMissing w) -> std::optional<MasterList> {
        if (why) *why = w;
        return std::nullopt;
    };
    const std::string list = ctx.shell.System + kMasterListName;
    const std::string table = ctx.shell.System + kMasterTableName;
    MasterList m;
    try {
        // The list is checked before the table, so when both are missing, why names the list; any
        // exception is reported as the list too.
        if (!ctx.fs().FileExists(list)) return missing(MasterListMissing::List);
        if (!ctx.fs().FileExists(table)) return missing(MasterListMissing::Table);
        auto tables = ParseNameCodeTables(ctx.fs().ReadAll(table));
        if (!tables) return missing(MasterListMissing::Table);
        m.tables = *tables;
        m.bytes = ctx.fs().ReadAll(list);
    } catch (const std::exception&) {
        return missing(MasterListMissing::List);
    }
    if (why) *why = MasterListMissing::None;
    return m;
}

const char* MissingFileName(MasterListMissing why) {
    return why == MasterListMissing::Table ? kMasterTableName : kMasterListName;
}

LookupResult LookupMasterName(const MasterList& list, std::string& code, MasterName& out,
                              int startRecord) {
    if (Trim(code).empty()) return LookupResult::Untouched;
    const int count = list.Count();
    code = UCase(Trim(code));
    if (startRecord > count) return LookupResult::Untouched;
    const std::string key = PadField(code, 6);
    const char first = key.front();

    std::string rec;
    // Records of one first character follow one another from the start record, so the scan stops
    // at the first record that starts with another character. A start record pointing elsewhere
    // therefore gives NotFound.
    for (int r = std::max(startRecord, 1); r <= count; ++r) {
        const std::string_view stored = list.CodeOf(r);
        if (stored.front() != first) break;
        if (stored != key) continue;
        rec.assign(list.bytes, static_cast<std::size_t>(r - 1) * kMasterRecordLength,
                   kMasterRecordLength);
        // Only characters 7 to 62 are stored substituted, and characters outside the 62, such as
        // blanks, are kept as they are.
        for (std::size_t i = 6; i < rec.size(); ++i) {
            const int c = static_cast<unsigned char>(rec[i]);
            if (IsCodeChar(c)) rec[i] = static_cast<char>(DecodeNameChar(list.tables, c));
        }
        break;
    }
    if (rec.empty()) {
        out = MasterName{};
        return LookupResult::NotFound;
    }
    out.recType = rec.substr(6, 1);
    out.category = rec.substr(7, 2);
    out.industryClass = rec.substr(9, 3);
    out.name = Trim(rec.substr(12, 35));
    out.details = Trim(rec.substr(47, 15));
    return LookupResult::Found;
}

MasterCodes MasterCodesOf(const MasterList& list) {
    MasterCodes m;
    const int count = list.Count();
    m.codes.reserve(static_cast<std::size_t>(count));
    int lastLetter = -1;
    for (int r = 1; r <= count; ++r) {
        const std::string_view code = list.CodeOf(r);
        m.codes.push_back(Trim(code));
        const int letter = LetterIndex(code.front());
        // lastLetter keeps the first record of each run: with codes AAA, ABC and BCD, A starts at
        // 0 and B at 2.
        if (letter >= 0 && letter != lastLetter) {
            m.LetterStart[static_cast<std::size_t>(letter)] = r - 1;
            lastLetter = letter;
        }
    }
    return m;
}

}  // namespace vorn
