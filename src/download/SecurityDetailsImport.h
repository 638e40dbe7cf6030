#pragma once
// The security details import: turns the own data service's download
// "SecurityDetails.Asx.Stk" (download In folder) into the details file, its
// index and its column labels in the download service's System folder, then
// renames the download "SecurityDetails.Asx.Bak" so that it is imported once.
// The three files are replaced together or not at all: a download that
// cannot be imported leaves the old files and the download as they were.

#include <string>
#include <string_view>

namespace vorn {

struct Context;
class IUpdateStatus;

inline const char* const kDetailsDownloadName = "SecurityDetails.Asx.Stk";
inline const char* const kDetailsDownloadDone = "SecurityDetails.Asx.Bak";

// The label of a download column: the table's label when the name, trimmed
// and in capitals, is one the data service uses; otherwise the name as written.
std::string DetailsColumnLabel(std::string_view name);

// The three files' contents built from the download's bytes.
struct SecurityDetailsFiles {
    std::string header;   // "STKHeader.txt"
    std::string details;  // "SecurityDetails.Vnx"
    std::string index;    // "Sdix1.inx"
    int records = 0;
    // Why the download cannot be imported ("" when it can), and the line.
    std::string problem;
    int line = 0;
};
SecurityDetailsFiles BuildSecurityDetailsFiles(std::string_view download);

// The import at the end of an update run of the own data service. Nothing
// happens without a download. An import that an earlier run stopped midway
// is finished first. The three files are replaced as one set (a failure or a
// kill at any moment leaves the old set or the new one, never a mix). The
// outcome goes on the update window's detail line and into
// ctx.download for the run's final line: a failure names the file (and line)
// and the details that stay in place (DetailsImportProblem); a success
// clears that and says how many securities are in place (DetailsImported).
// Afterwards the main window's "&ASX Company Details" is shown when whole
// details are present.
void ImportSecurityDetails(Context& ctx, IUpdateStatus& status);

}  // namespace vorn
