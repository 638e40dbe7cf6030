#pragma once
// The maker's master list "VornName.Mas" in the program folder: 62-character
// records (code, type, category, industry class, name, other details), the
// codes of one first character following one another, with "VornName.idx"
// giving on one line the start records of the letters A to Z. Characters 7
// to 62 of a record are stored through a one-to-one substitution of the 62
// digits and ASCII letters; the substitution comes from "VornName.tab" beside
// the list: one line holding the plain characters that the stored "0" to
// "9", "A" to "Z" and "a" to "z" stand for, in that order.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct Context;

inline const char* const kMasterListName = "VornName.Mas";
inline const char* const kMasterIndexName = "VornName.idx";
inline const char* const kMasterTableName = "VornName.tab";
inline constexpr std::size_t kMasterRecordLength = 62;

// The substitution: NameDecodeTable maps a stored character code to the
// plain one, NameCodeTable the other way; both indexed 0 to 122, 0 for any
// character outside the 62.
struct NameCodeTables {
    std::array<std::int16_t, 123> NameDecodeTable{};
    std::array<std::int16_t, 123> NameCodeTable{};
};

// The 62 characters in the table file's order: "0" to "9", "A" to "Z", "a" to "z".
inline constexpr std::string_view kNameCodeAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The tables from the table file's contents: its first line, blanks around it
// dropped, must be a permutation of the 62 characters. Nothing otherwise.
std::optional<NameCodeTables> ParseNameCodeTables(std::string_view contents);

// The plain character for a stored one: the table's entry for a digit or an
// ASCII letter, 0 for any other character.
int DecodeNameChar(const NameCodeTables& tables, int c);

// The first line of "VornName.idx": blanks skipped, a comma starts the next
// part; part k's leading number, to the nearest whole number, is the start
// record of the k-th letter (0 for none or for a value beyond a 16-bit
// integer). `extraParts` is set when the line holds more than 26 parts (the
// parts after the 26th are not read).
struct MasterIndex {
    std::array<std::int16_t, 26> IndexStart{};
    bool extraParts = false;
};
MasterIndex ParseMasterIndex(std::string_view firstLine);
// Reads System & "VornName.idx"; a missing or unreadable file gives all 0.
MasterIndex ReadMasterIndex(const Context& ctx);

// A code's start record by the index: its first character's entry for a
// letter A to Z, else 1.
int StartRecordOf(const MasterIndex& index, std::string_view code);

// The master list as read once, with its substitution.
struct MasterList {
    std::string bytes;  // the whole file
    NameCodeTables tables;

    // Whole records (the remainder of the length dropped).
    int Count() const { return static_cast<int>(bytes.size() / kMasterRecordLength); }
    // Characters 1 to 6 of record r (1-based), as stored.
    std::string_view CodeOf(int r) const {
        return std::string_view(bytes).substr((r - 1) * kMasterRecordLength, 6);
    }
};

// Why the master list could not be read: the missing file is named.
enum class MasterListMissing { None, List, Table };

// Reads System & "VornName.Mas" and its table "VornName.tab" in one read
// each. Nothing when either is missing, unreadable or the table is bad;
// `why` names which.
std::optional<MasterList> ReadMasterList(const Context& ctx, MasterListMissing* why = nullptr);

// The name of the file a MasterListMissing stands for.
const char* MissingFileName(MasterListMissing why);

// What a lookup found.
struct MasterName {
    std::string recType;        // 1 character
    std::string category;       // 2 characters
    std::string industryClass;  // 3 characters
    std::string name;           // trimmed
    std::string details;        // trimmed
};

enum class LookupResult {
    Found,     // the five values set
    NotFound,  // the five values emptied
    Untouched  // a blank code, or a start beyond the last record: values left as they were
};

// Looks the code up from `startRecord` (at least 1): the code becomes its
// trimmed upper-case form (a blank code stays as it is); the scan reads
// records from the start until one whose first character differs from the
// code's, and only the matching record is deciphered.
LookupResult LookupMasterName(const MasterList& list, std::string& code, MasterName& out,
                              int startRecord);

// The codes list of the update list window: every record's code, trimmed, in
// record order; LetterStart[k] the list position of the first code whose
// first character (upper-cased) is the k-th letter, 0 for a letter without
// codes.
struct MasterCodes {
    std::vector<std::string> codes;
    std::array<int, 26> LetterStart{};
};
MasterCodes MasterCodesOf(const MasterList& list);

}  // namespace vorn
