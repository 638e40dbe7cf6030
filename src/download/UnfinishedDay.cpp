#include "download/UnfinishedDay.h"

#include <cstdint>

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

constexpr std::string_view kHeader = "VORN unfinished update\r\n";
// A mark is a few short lines; a longer file is a day file, never read whole.
constexpr std::int64_t kLongestMark = 512;

std::string ExtensionOf(const std::string& file) {
    const std::string name = WinFileNameOf(file);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : UCase(name.substr(dot));
}

std::optional<MergeMode> ModeOfDigit(char c) {
    switch (c) {
        case '0':
            return MergeMode::Append;
        case '1':
            return MergeMode::Insert;
        case '2':
            return MergeMode::Replace;
        case '5':
            return MergeMode::Abandoned;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool IsUnfinishedDayMark(std::string_view bytes) {
    return bytes.substr(0, kHeader.size()) == kHeader;
}

UnfinishedDay UnfinishedDay::Read(const FileSystem& fs, const std::string& path) {
    UnfinishedDay day;
    day.path_ = path;
    std::string bytes;
    try {
        if (!fs.FileExists(path) || fs.FileLength(path) > kLongestMark) return day;
        bytes = fs.ReadAll(path);
    } catch (const VbError&) {
        // Unreadable: taken as no mark; writing one will tell.
        return day;
    }
    if (!IsUnfinishedDayMark(bytes)) return day;
    for (const std::string& line : SplitLines(bytes.substr(kHeader.size()))) {
        // ".DSU 0": the file's extension and its mode.
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos || blank + 2 != line.size()) continue;
        if (const auto mode = ModeOfDigit(line[blank + 1]))
            day.modes_.emplace_back(line.substr(0, blank), *mode);
    }
    return day;
}

std::optional<MergeMode> UnfinishedDay::ModeOf(const std::string& file) const {
    const std::string ext = ExtensionOf(file);
    for (const auto& [e, mode] : modes_)
        if (e == ext) return mode;
    return std::nullopt;
}

void UnfinishedDay::Record(const FileSystem& fs, const std::string& file, MergeMode mode) {
    modes_.emplace_back(ExtensionOf(file), mode);
    std::string bytes(kHeader);
    for (const auto& [e, m] : modes_)
        bytes += e + " " + std::to_string(static_cast<int>(m)) + "\r\n";
    try {
        fs.WriteAllAtomicUnflushed(path_, bytes);
    } catch (const VbError&) {
        modes_.pop_back();
        throw;
    }
}

}  // namespace vorn
