#pragma once
// The price files of one data folder found through a single listing of it:
// a run over many securities opens each file by its listed name, with no
// search of the folder per file, and reads only the records it needs from
// the end of the file. Files are only read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "datafiles/Records.h"

namespace vorn {

class FileSystem;

class PriceFolder {
public:
    // Lists the price files ("*.wdt", regardless of case) of `folder` (ending
    // in "\"). A missing folder holds no files.
    PriceFolder(const FileSystem& fs, const std::string& folder);

    // The record count of the code's price file (PriceFileName: a code that
    // cannot be a file name has none) and its last min(count, n) records,
    // oldest first, in one read. 0 and no records when there is no file.
    // A file that cannot be read throws VbError with its number.
    std::int64_t ReadLast(std::string_view code, int n, std::vector<PriceRecord>& out);

    std::size_t size() const { return exact_.size(); }

private:
    std::filesystem::path hostFolder_;
    std::unordered_map<std::string, std::string> exact_;   // listed name -> host name
    std::unordered_map<std::string, std::string> upper_;   // name in capitals -> host name
    std::string buffer_;
};

}  // namespace vorn
