/*
 * Maps Windows-form paths to host paths and back through a table of prefix entries. Add puts each
 * prefix in canonical form, replaces any entry with the same prefix regardless of case, keeps the
 * entries sorted longest prefix first and splits every prefix into components again, so
 * prefixParts_ stays parallel to entries_. Map, ToHostText and ToHost all go through Find, which
 * normalises the path before matching; ToWindows works the other way, comparing host text.
 * FromEnvironment and UnderRoot build the default tables.
 */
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
    // "c:/windows" becomes "C:\windows\": slashes turned, a final "\" added, only the drive letter
    // upper-cased.
    prefix = NormaliseSlashes(std::move(prefix));
    if (prefix.empty() || prefix.back() != '\\') prefix.push_back('\\');
    if (!prefix.empty() && IsDriveLetter(prefix[0])) prefix[0] = UCase(prefix.substr(0, 1))[0];
    return prefix;
}

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to "/".
    return home && *home ? fs::path(home) : fs::path("/");
}

}  // namespace

MountTable MountTable::FromEnvironment() {
    const char* root = std::getenv("VORN_ROOT");
    // A non-empty VORN_ROOT replaces the whole default table; fs::absolute resolves a relative
    // value against the current folder.
    if (root && *root) return UnderRoot(fs::absolute(root));
    MountTable t;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    fs::path config = (xdg && *xdg) ? fs::path(xdg) / "vorn" : HomeFolder() / ".config" / "vorn";
    // Order of adding does not matter: Add sorts, so "C:\WINDOWS\" is tried before "C:\".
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
    // Dropping an entry with the same prefix, in any case, first makes a repeated Add replace the
    // host instead of adding a second entry.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return EqualsNoCase(e.prefix, prefix); }),
                   entries_.end());
    entries_.push_back({prefix, host.lexically_normal()});
    // Find takes the first entry that matches, so sorting longest first makes that the longest
    // prefix; the stable sort keeps prefixes of equal length in the order they were added.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.prefix.size() > b.prefix.size();
    });
    prefixParts_.clear();
    for (const Entry& e : entries_) {
        // substr(3) skips "C:\"; the final "\" leaves an empty last part, dropped below, so "C:\"
        // gives no parts and "C:\WINDOWS\" gives {"WINDOWS"}.
        std::vector<std::string> parts = Split(std::string_view(e.prefix).substr(3), '\\');
        if (!parts.empty() && parts.back().empty()) parts.pop_back();
        prefixParts_.push_back(std::move(parts));
    }
}

const MountTable::Entry* MountTable::Find(std::string_view win,
                                          std::vector<std::string_view>& parts,
                                          std::size_t& taken) const {
    auto isSlash = [](char c) { return c == '\\' || c == '/'; };
    // A bare "C:" is accepted and stands for the drive's root.
    if (win.size() < 2 || !IsDriveLetter(win[0]) || win[1] != ':') return nullptr;
    if (win.size() > 2 && !isSlash(win[2])) return nullptr;  // drive-relative paths are not used

    // The path is normalised before it is mapped, so that every spelling of a
    // file reaches that file: empty and "." components are dropped and ".."
    // takes back the component before it, never going above the drive's root.
    parts.clear();
    // For a bare "C:" the start is 2, equal to the size, so there are no parts.
    for (std::size_t i = std::min<std::size_t>(3, win.size()); i < win.size();) {
        std::size_t end = i;
        while (end < win.size() && !isSlash(win[end])) ++end;
        const std::string_view part = win.substr(i, end - i);
        i = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }

    // The longest prefix whose components begin the path's own.
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const Entry& e = entries_[k];
        // Entries for other drives are skipped, comparing the two characters regardless of case
        // ("c:" meets "C:\").
        if (!EqualsNoCase(std::string_view(e.prefix).substr(0, 2), win.substr(0, 2))) continue;
        const std::vector<std::string>& prefixParts = prefixParts_[k];
        if (prefixParts.size() > parts.size()) continue;
        bool match = true;
        for (size_t i = 0; i < prefixParts.size() && match; ++i)
            match = EqualsNoCase(prefixParts[i], parts[i]);
        if (!match) continue;
        // For "C:\WINDOWS\win.ini" the parts are {"WINDOWS", "win.ini"}, and "C:\WINDOWS\" takes
        // 1. The ".." steps were already applied to the whole path, so "C:\WINDOWS\..\x" maps
        // through "C:\".
        taken = prefixParts.size();
        return &e;
    }
    return nullptr;
}

std::optional<MountTable::Mapped> MountTable::Map(const std::string& winPath) const {
    std::vector<std::string_view> parts;
    std::size_t taken = 0;
    const Entry* e = Find(winPath, parts, taken);
    if (!e) return std::nullopt;
    Mapped m{e->host, {}};
    m.parts.reserve(parts.size() - taken);
    for (std::size_t i = taken; i < parts.size(); ++i) m.parts.emplace_back(parts[i]);
    return m;
}

std::optional<std::string> MountTable::ToHostText(std::string_view winPath) const {
    std::vector<std::string_view> parts;
    std::size_t taken = 0;
    const Entry* e = Find(winPath, parts, taken);
    if (!e) return std::nullopt;
    // As the path's "/" joins them: a separator unless the text ends in one.
    std::string out = e->host.native();
    for (std::size_t i = taken; i < parts.size(); ++i) {
        if (!out.empty() && out.back() != '/') out.push_back('/');
        // Components are converted from Windows-1252 to UTF-8. The check above turns host "/" plus
        // "x" into "/x", not "//x".
        out += Cp1252ToUtf8(parts[i]);
    }
    return out;
}

std::optional<fs::path> MountTable::ToHost(const std::string& winPath) const {
    auto text = ToHostText(winPath);
    if (!text) return std::nullopt;
    return fs::path(std::move(*text));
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
        // The "/" boundary keeps "/data/vorn2" out of "/data/vorn". The root needs its own case
        // because its text already ends in "/".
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
    // An entry's own folder maps to its prefix without the final "\" ("C:\WINDOWS"), but a bare
    // drive keeps "C:\".
    if (rest.empty() && out.size() > 3 && out.back() == '\\') out.pop_back();
    return out;
}

fs::path MountTable::ConfigFolder() const {
    auto p = ToHost("C:\\WINDOWS\\");
    return p ? *p : fs::path();
}

}  // namespace vorn
