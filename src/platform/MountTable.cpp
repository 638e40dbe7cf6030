#include "platform/MountTable.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Text.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

std::string NormaliseSlashes(std::string s) {
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Windows-form prefix with a final "\" and an upper-case drive letter.
std::string CanonicalPrefix(std::string prefix) {
    prefix = NormaliseSlashes(std::move(prefix));
    if (prefix.empty() || prefix.back() != '\\') prefix.push_back('\\');
    if (!prefix.empty() && IsDriveLetter(prefix[0])) prefix[0] = UCase(prefix.substr(0, 1))[0];
    return prefix;
}

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) : fs::path("/");
}

}  // namespace

MountTable MountTable::FromEnvironment() {
    const char* root = std::getenv("VORN_ROOT");
    if (root && *root) return UnderRoot(fs::absolute(root));
    MountTable t;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    fs::path config = (xdg && *xdg) ? fs::path(xdg) / "vorn" : HomeFolder() / ".config" / "vorn";
    t.Add("C:\\WINDOWS\\", config);
    t.Add("C:\\", HomeFolder());
    t.Add("Z:\\", "/");
    return t;
}

MountTable MountTable::UnderRoot(const fs::path& root) {
    MountTable t;
    t.Add("C:\\WINDOWS\\", root / "windows");
    for (char d = 'C'; d <= 'Y'; ++d)
        t.Add(std::string(1, d) + ":\\", root / std::string(1, static_cast<char>(d - 'A' + 'a')));
    t.Add("Z:\\", "/");
    return t;
}

void MountTable::Add(std::string prefix, fs::path host) {
    prefix = CanonicalPrefix(std::move(prefix));
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return EqualsNoCase(e.prefix, prefix); }),
                   entries_.end());
    entries_.push_back({prefix, host.lexically_normal()});
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.prefix.size() > b.prefix.size();
    });
}

std::optional<MountTable::Mapped> MountTable::Map(const std::string& winPathIn) const {
    std::string win = NormaliseSlashes(winPathIn);
    if (win.size() < 2 || !IsDriveLetter(win[0]) || win[1] != ':') return std::nullopt;
    if (win.size() > 2 && win[2] != '\\') return std::nullopt;  // drive-relative paths are not used

    // The path is normalised before it is mapped, so that every spelling of a
    // file reaches that file: empty and "." components are dropped and ".."
    // takes back the component before it, never going above the drive's root.
    std::vector<std::string> parts;
    for (std::string& part :
         Split(std::string_view(win).substr(std::min<size_t>(3, win.size())), '\\')) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(std::move(part));
    }

    // The longest prefix whose components begin the path's own.
    for (const auto& e : entries_) {
        if (!EqualsNoCase(e.prefix.substr(0, 2), win.substr(0, 2))) continue;
        std::vector<std::string> prefixParts = Split(std::string_view(e.prefix).substr(3), '\\');
        if (!prefixParts.empty() && prefixParts.back().empty()) prefixParts.pop_back();
        if (prefixParts.size() > parts.size()) continue;
        bool match = true;
        for (size_t i = 0; i < prefixParts.size() && match; ++i)
            match = EqualsNoCase(prefixParts[i], parts[i]);
        if (!match) continue;
        return Mapped{e.host, std::vector<std::string>(
                                  parts.begin() + static_cast<std::ptrdiff_t>(prefixParts.size()),
                                  parts.end())};
    }
    return std::nullopt;
}

std::optional<fs::path> MountTable::ToHost(const std::string& winPath) const {
    auto m = Map(winPath);
    if (!m) return std::nullopt;
    fs::path out = m->base;
    for (const auto& part : m->parts) out /= Cp1252ToUtf8(part);
    return out;
}

std::string MountTable::ToWindows(const fs::path& hostPathIn) const {
    fs::path host = hostPathIn.lexically_normal();
    std::string hostText = host.generic_string();
    if (hostText.size() > 1 && hostText.back() == '/') hostText.pop_back();
    const Entry* best = nullptr;
    size_t bestLen = 0;
    for (const auto& e : entries_) {
        std::string h = e.host.generic_string();
        if (h.size() > 1 && h.back() == '/') h.pop_back();
        bool inside = hostText == h ||
                      (hostText.size() > h.size() && hostText.compare(0, h.size(), h) == 0 &&
                       (h == "/" || hostText[h.size()] == '/'));
        if (inside && (best == nullptr || h.size() > bestLen)) {
            best = &e;
            bestLen = h.size();
        }
    }
    if (best == nullptr) return "Z:" + Utf8ToCp1252(NormaliseSlashes(hostText));
    std::string rest = hostText.substr(bestLen);
    while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
    std::string out = best->prefix + Utf8ToCp1252(NormaliseSlashes(rest));
    if (rest.empty() && out.size() > 3 && out.back() == '\\') out.pop_back();
    return out;
}

fs::path MountTable::ConfigFolder() const {
    auto p = ToHost("C:\\WINDOWS\\");
    return p ? *p : fs::path();
}

}  // namespace vorn
