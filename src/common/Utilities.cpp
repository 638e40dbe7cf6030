/*
 * Small shared helpers: reshaping date strings between yyyymmdd and day-first forms, file and
 * number checks, the download-details flag, changing the working folder, and listing items under a
 * message line.
 */
#include "common/Utilities.h"

#include <filesystem>

#include "common/Context.h"
#include "common/DetailsFiles.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

// Mid's 1-based starts 7, 5 and 3 pick the day, the month and the last two digits of the year from
// yyyymmdd.
std::string ShortDate(std::string_view ymd) {
    return Mid(ymd, 7, 2) + "-" + Mid(ymd, 5, 2) + "-" + Mid(ymd, 3, 2);
}

std::string LongDate(std::string_view ymd) {
    return Mid(ymd, 7, 2) + "/" + Mid(ymd, 5, 2) + "/" + Left(ymd, 4);
}

std::string ShortDmy(std::string_view ymd) {
    // Anything other than exactly eight digits is returned trimmed. Otherwise stoi drops the
    // leading zeros of the day and month, so day 07 and month 03 print as 7/3.
    if (ymd.size() != 8 || ymd.find_first_not_of("0123456789") != std::string_view::npos)
        return Trim(ymd);
    return std::to_string(std::stoi(std::string(ymd.substr(6, 2)))) + "/" +
           std::to_string(std::stoi(std::string(ymd.substr(4, 2)))) + "/" +
           std::string(ymd.substr(2, 2));
}

std::string DateToYMD(std::string_view dmy) {
    // Expects dd, one separator, mm, one separator and yyyy; both separators are dropped.
    return Right(dmy, 4) + Mid(dmy, 4, 2) + Left(dmy, 2);
}

bool FileExists(const Context& ctx, const std::string& path) {
    // An empty path gives false without asking the file system.
    if (path.empty()) return false;
    return ctx.fs().FileExists(path);
}

bool IsNumber(Context& ctx, std::string_view value) {
    try {
        (void)CSng(value);
    } catch (const VbError& e) {
        if (e.number() != err::TypeMismatch) return true;  // too large is still a number
        ctx.messages().Beep();
        ctx.messages().MsgBox(" Data must be numeric ", mb::OKOnly, std::string(" Data Input "));
        return false;
    }
    return true;
}

void CheckSecurityDetails(Context& ctx) {
    auto& s = ctx.shell;
    std::string folder = Trim(s.DownloadSystemFolder);
    // The && chain stops at the first false. FinishDetailsImport runs only for the program's own
    // service with a folder set, and the two file checks run only after it succeeds.
    s.DownloadNew = IsOwnService(s.Service()) && !folder.empty() &&
                    FinishDetailsImport(ctx.fs(), s.DownloadSystemFolder) &&
                    FileExists(ctx, s.DownloadSystemFolder + kDetailsFileName) &&
                    FileExists(ctx, s.DownloadSystemFolder + kDetailsIndexName);
}

void ChDir(const Context& ctx, const std::string& folder) {
    const std::string name = Trim(folder);
    // A blank name or a path that is not a folder raises PathNotFound. A failure while changing
    // folder is mapped from its errno.
    if (name.empty()) throw VbError(err::PathNotFound);
    const std::filesystem::path host = ctx.fs().Resolve(name);
    std::error_code ec;
    if (!std::filesystem::is_directory(host, ec)) throw VbError(err::PathNotFound);
    std::filesystem::current_path(host, ec);
    if (ec) throw VbError(ErrorFromErrno(ec.value(), true));
}

std::string ItemLines(std::string first, const std::vector<std::string>& items,
                      std::size_t shown) {
    // At most `shown` items are listed, one to a line, followed by a count of the rest. Five items
    // with shown = 3 end with "... and 2 more".
    for (std::size_t k = 0; k < items.size() && k < shown; ++k) first += "\r\n" + items[k];
    if (items.size() > shown)
        first += "\r\n... and " + std::to_string(items.size() - shown) + " more";
    return first;
}

}  // namespace vorn
