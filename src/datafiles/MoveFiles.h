#pragma once
// Moving a price file from one data folder into another ("Move VORN Data
// Files"): a copy when the destination has no file of that name, else a merge
// of the two histories by date; either way the destination's name file gets
// a record for the code when it lacks one. The source file and the source
// name file are never changed.
//
// The merge is done in memory and the destination file is replaced
// atomically; its previous history stays beside it as the code + ".OLD".

#include <functional>
#include <string>
#include <string_view>

namespace vorn {

struct Context;

inline const char* const kMergingText = "Merging Files";
inline const char* const kCompletedText = "COMPLETED";

// The code of a listed price file: the name without its last four
// characters (".WDT"), in upper case.
std::string MoveCodeOf(const std::string& fileName);

// How the source history A and the destination history B combine, by their
// first and last dates.
enum class MergeCase {
    Replace,         // A starts earlier and ends no earlier: A replaces B
    SourceThenDest,  // A's records before B's first day, then all of B
    DestThenSource,  // B's records before A's first day, then all of A
    Nothing,         // B covers A: nothing changes
};
MergeCase ChooseMerge(double firstA, double lastA, double firstB, double lastB);

// The destination file's new bytes for the source's and the destination's
// price file bytes (whole records, oldest first), and the case that applied.
// An empty destination is replaced by the source; an empty source changes
// nothing.
MergeCase MergeHistories(std::string_view source, std::string_view dest, std::string& merged);

// The name-file step: when the destination folder's name file (created when
// missing) has no record of the code (trimmed), the source name file's
// record of the code is appended, or a default record (type 4, category 1).
void AddToDestinationNames(Context& ctx, const std::string& sourceFolder,
                           const std::string& destFolder, const std::string& code);

// The message of a failed copy, by error number.
std::string CopyErrorText(int number, const std::string& description);

// ">>>": moves `fileName` from the source folder into the destination folder
// (both without a final "\"). `status` receives the status label's texts
// ("Merging Files", then "COMPLETED"; "" after a failure, which is reported
// under "Copy Error"). The same folder on both sides is refused with a
// message; a blank folder or file name does nothing.
void MovePriceFile(Context& ctx, const std::string& sourceFolder, const std::string& destFolder,
                   const std::string& fileName,
                   const std::function<void(const std::string&)>& status);

}  // namespace vorn
