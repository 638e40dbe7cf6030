/*
 * Lists one folder's price files once, keying each listed name both as spelt and in capitals to
 * its host name; ReadLast finds a code's file through those keys and reads only its tail. When
 * resolving or listing the folder fails, both maps stay empty and every ReadLast returns 0.
 */
#include "datafiles/PriceFolder.h"

#include <fcntl.h>

#include <algorithm>

#include "datafiles/PriceFile.h"
#include "platform/Errors.h"
#include "platform/FileHandle.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace vorn {

PriceFolder::PriceFolder(const FileSystem& fs, const std::string& folder) {
    std::vector<std::string> names;
    try {
        hostFolder_ = fs.Resolve(folder);
        names = fs.ListFiles(folder + "*.wdt");
    } catch (const VbError&) {
        return;  // an unmapped or missing folder holds no price files
    }
    for (const std::string& name : names) {
        std::string host = Cp1252ToUtf8(name);
        // Of two names that differ only in case, the one spelt in capitals
        // (as codes are) answers a lookup in another case.
        const std::string upper = UCase(name);
        auto [it, added] = upper_.emplace(upper, host);
        // The all-capitals spelling takes the capitals key whatever its place in the listing;
        // otherwise the first listed name keeps it.
        if (!added && name == upper) it->second = host;
        exact_.emplace(name, std::move(host));
    }
}

std::int64_t PriceFolder::ReadLast(std::string_view code, int n, std::vector<PriceRecord>& out) {
    out.clear();
    const std::string file = PriceFileName(code);
    if (file.empty()) return 0;
    auto it = exact_.find(file);
    if (it == exact_.end()) {
        it = upper_.find(UCase(file));
        if (it == upper_.end()) return 0;
    }
    struct stat st {};
    FileHandle f;
    try {
        f = OpenFile(hostFolder_ / it->second, O_RDONLY, 0644, &st);
    } catch (const VbError& e) {
        if (e.number() == err::FileNotFound) return 0;  // gone since the listing
        throw;
    }
    const std::int64_t count = st.st_size / kPriceRecordLength;
    // A zero or negative n reads nothing, but the record count is still returned.
    const std::int64_t take = std::min<std::int64_t>(count, n > 0 ? n : 0);
    if (take == 0) return count;
    // The last take records start at (count - take) * kPriceRecordLength: with 100 records of 50
    // bytes and n = 20, records 81 to 100 are read from byte 4,000.
    ReadAt(f, (count - take) * kPriceRecordLength, take * kPriceRecordLength, buffer_);
    const auto got = static_cast<std::int64_t>(buffer_.size()) / kPriceRecordLength;
    out.resize(static_cast<std::size_t>(got));
    DecodePriceRecords(buffer_.data(), out.size(), out.data());
    return count;
}

}  // namespace vorn
