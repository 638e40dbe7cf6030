#include "platform/UserStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Errors.h"
#include "platform/Text.h"

namespace vorn {

std::string MemoryUserStore::MakeKey(const std::string& app, const std::string& section,
                                     const std::string& key) {
    std::string k = app;
    k.push_back('\0');
    k += section;
    k.push_back('\0');
    k += UCase(key);
    return k;
}

std::string MemoryUserStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& def) const {
    auto it = values_.find(MakeKey(app, section, key));
    return it == values_.end() ? def : it->second.second;
}

void MemoryUserStore::SaveSetting(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& value) {
    auto& slot = values_[MakeKey(app, section, key)];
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
    Load();
}

void FileUserStore::SaveSetting(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& value) {
    MemoryUserStore::SaveSetting(app, section, key, value);
    Save();
}

void FileUserStore::DeleteSetting(const std::string& app, const std::string& section,
                                  const std::string& key) {
    if (values_.erase(MakeKey(app, section, key)) > 0) Save();
}

void FileUserStore::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;  // no store yet
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::string_view line(text.data() + start, nl - start);
        start = nl + 1;
        if (first) {
            first = false;
            if (line == kHeader) continue;
        }
        std::vector<std::string> f = Split(line, '\t');
        if (f.size() != 4) continue;  // not a line of this format
        std::string app = Unescape(f[0]), section = Unescape(f[1]), name = Unescape(f[2]);
        auto& slot = values_[MakeKey(app, section, name)];
        if (slot.first.empty()) slot = {name, Unescape(f[3])};  // the first of duplicates wins
    }
}

void FileUserStore::Save() const {
    std::string bytes = std::string(kHeader) + "\n";
    for (const auto& [k, nv] : values_) {
        size_t a = k.find('\0');
        size_t b = k.find('\0', a + 1);
        bytes += Escape(std::string_view(k).substr(0, a)) + "\t" +
                 Escape(std::string_view(k).substr(a + 1, b - a - 1)) + "\t" + Escape(nv.first) +
                 "\t" + Escape(nv.second) + "\n";
    }

    // A temporary file in the same folder, flushed, then renamed over the store.
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path tmp = file_;
    tmp += ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw VbError(ErrorFromErrno(errno, true));
    const char* p = bytes.data();
    size_t left = bytes.size();
    int failure = 0;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            failure = errno;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (!failure && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure) {
        std::filesystem::rename(tmp, file_, ec);
        if (ec) failure = ec.value();
    }
    if (failure) {
        std::filesystem::remove(tmp, ec);
        throw VbError(ErrorFromErrno(failure));
    }
}

}  // namespace vorn
