/*
 * Keeps per-user settings in a map keyed by application, section and upper-cased value name; each
 * entry holds the name as first written and the value. MemoryUserStore only changes the map.
 * FileUserStore fills the map once from its file when constructed and rewrites the whole file
 * after each change that takes effect. The file is a header line and then one escaped,
 * tab-separated line per entry, written in the map's key order.
 */
#include "platform/UserStore.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <system_error>

#include "platform/Errors.h"
#include "platform/FileHandle.h"
#include "platform/Text.h"

namespace vorn {

MemoryUserStore::Key MemoryUserStore::MakeKey(const std::string& app, const std::string& section,
                                              const std::string& key) {
    // Only the name is upper-cased, so "Width" and "WIDTH" are one key, while application and
    // section must match exactly.
    return {app, section, UCase(key)};
}

std::string MemoryUserStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& def) const {
    auto it = values_.find(MakeKey(app, section, key));
    // An absent key returns the caller's default, not an empty text.
    return it == values_.end() ? def : it->second.second;
}

void MemoryUserStore::SaveSetting(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& value) {
    // operator[] inserts an empty pair on the first save, and the empty first member marks the
    // entry as new.
    auto& slot = values_[MakeKey(app, section, key)];
    // Saving "WIDTH" after "Width" keeps "Width" as the written name and changes only the value.
    if (slot.first.empty()) slot.first = key;  // the name keeps its first spelling
    slot.second = value;
}

void MemoryUserStore::DeleteSetting(const std::string& app, const std::string& section,
                                    const std::string& key) {
    values_.erase(MakeKey(app, section, key));
}

// The store's file: one value a line, "application TAB section TAB name TAB
// value", each field with "\" written "\\", TAB "\t", CR "\r" and LF "\n", so
// every value comes back byte for byte.
namespace {

const char kHeader[] = "VORN user store 1";

// Each backslash, TAB, CR and LF becomes two characters, so no field holds a TAB or LF and Split
// on TAB and the line break cannot cut a value. For example, "a<TAB>b" is written as "a\tb".
std::string Escape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

// Reverses Escape: "\t", "\r" and "\n" give their control characters and any other escaped
// character gives itself, so "\\" gives one backslash. A backslash at the very end is kept as it
// is.
std::string Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out.push_back(s[i]);
            continue;
        }
        switch (s[++i]) {
            case 't':
                out.push_back('\t');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 'n':
                out.push_back('\n');
                break;
            default:
                out.push_back(s[i]);
        }
    }
    return out;
}

}  // namespace

FileUserStore::FileUserStore(std::filesystem::path file) : file_(std::move(file)) {
    // Loading here means every later get sees the file's values. A missing or unreadable file
    // leaves the store empty.
    Load();
}

void FileUserStore::SaveSetting(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& value) {
    // The map changes first, so a Save that throws leaves the new value in memory but not on disk.
    MemoryUserStore::SaveSetting(app, section, key, value);
    Save();
}

void FileUserStore::DeleteSetting(const std::string& app, const std::string& section,
                                  const std::string& key) {
    // erase returns 0 for an absent key, and then the file is not rewritten.
    if (values_.erase(MakeKey(app, section, key)) > 0) Save();
}

void FileUserStore::Load() {
    std::string text;
    try {
        struct stat st;
        FileHandle f = OpenFile(file_, O_RDONLY, 0, &st);
        // Reads the whole file, st_size bytes from offset 0, as one text.
        ReadAt(f, 0, st.st_size, text);
    } catch (const VbError&) {
        return;  // no store yet, or none that can be read: the store starts empty
    }
    size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        // A last line without a line break is still read.
        if (nl == std::string::npos) nl = text.size();
        std::string_view line(text.data() + start, nl - start);
        start = nl + 1;
        if (first) {
            first = false;
            // The header is skipped only as the first line; a first line without it is read as
            // data like any other line.
            if (line == kHeader) continue;
        }
        std::vector<std::string> f = Split(line, '\t');
        if (f.size() != 4) continue;  // not a line of this format
        std::string app = Unescape(f[0]), section = Unescape(f[1]), name = Unescape(f[2]);
        auto& slot = values_[MakeKey(app, section, name)];
        // Duplicate lines differing only in the case of the name land on one key; the first line
        // sets the name and value, and later ones leave the slot as it is.
        if (slot.first.empty()) slot = {name, Unescape(f[3])};  // the first of duplicates wins
    }
}

void FileUserStore::Save() const {
    // The header goes first so that Load can tell it from data.
    std::string bytes = std::string(kHeader) + "\n";
    for (const auto& [k, nv] : values_)
        bytes += Escape(k.app) + "\t" + Escape(k.section) + "\t" + Escape(nv.first) + "\t" +
                 Escape(nv.second) + "\n";

    // A temporary file beside the store, flushed, then renamed over it.
    std::error_code ec;
    // A failure to create the folder is left in ec, and ReplaceFile then reports whatever prevents
    // writing. 0600 gives read and write to the owner only.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    ReplaceFile(file_, bytes, true, 0600);
}

}  // namespace vorn
