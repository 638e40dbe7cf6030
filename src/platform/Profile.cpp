#include "platform/Profile.h"

#include <exception>
#include <string_view>
#include <vector>

#include "platform/Errors.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Blanks and tabs around names and values do not count.
std::string_view TrimWhite(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// The UTF-8 byte-order mark an editor may put before the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The file's text without a leading byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

// Lines ended by CR LF, LF or nothing at the end; the line ends are dropped.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// The section name of a header line ("[ Charts ]" -> "Charts"), or false.
bool SectionOf(std::string_view line, std::string_view& name) {
    std::string_view t = TrimWhite(line);
    if (t.empty() || t[0] != '[') return false;
    t.remove_prefix(1);
    size_t close = t.find(']');
    name = TrimWhite(close == std::string_view::npos ? t : t.substr(0, close));
    return true;
}

// Key and value of a "key=value" line (not a comment), or false.
bool EntryOf(std::string_view line, std::string_view& key, std::string_view& value) {
    std::string_view t = TrimWhite(line);
    if (t.empty() || t[0] == ';') return false;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = TrimWhite(line.substr(0, eq));
    value = TrimWhite(line.substr(eq + 1));
    return true;
}

// Where a section and a key stand in the lines (indexes; npos when missing).
struct Place {
    size_t header = std::string::npos;  // the first header line of the section
    size_t end = std::string::npos;     // the line after the section's last line
    size_t entry = std::string::npos;   // the first line of the key in that section
};

Place Find(const std::vector<std::string_view>& lines, std::string_view section,
           std::string_view key) {
    Place p;
    std::string_view s = TrimWhite(section), k = TrimWhite(key);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (SectionOf(lines[i], name)) {
            if (p.header != std::string::npos) {
                p.end = i;
                return p;
            }
            if (EqualsNoCase(name, s)) p.header = i;
            continue;
        }
        std::string_view ek, ev;
        if (p.header != std::string::npos && p.entry == std::string::npos &&
            EntryOf(lines[i], ek, ev) && EqualsNoCase(ek, k))
            p.entry = i;
    }
    if (p.header != std::string::npos) p.end = lines.size();
    return p;
}

}  // namespace

std::string ReadProfileString(const FileSystem& fs, const std::string& iniPath,
                              const std::string& section, const std::string& key,
                              const std::string& def, int bufferSize) {
    size_t room = bufferSize > 1 ? static_cast<size_t>(bufferSize - 1) : 0;
    std::string result = def;
    try {
        if (!TrimWhite(section).empty() && !TrimWhite(key).empty()) {
            std::string text = fs.ReadAll(iniPath);
            std::vector<std::string_view> lines = SplitLines(WithoutByteOrderMark(text));
            Place p = Find(lines, section, key);
            std::string_view k, v;
            if (p.entry != std::string::npos && EntryOf(lines[p.entry], k, v))
                result = std::string(v);
        }
    } catch (const std::exception&) {
        result = def;  // an unreadable file reads as a missing one
    }
    if (result.size() > room) result.resize(room);
    return result;
}

bool WriteProfileString(const FileSystem& fs, const std::string& iniPath,
                        const std::string& section, const std::string& key,
                        const std::string& value) {
    std::string_view s = TrimWhite(section), k = TrimWhite(key);
    if (s.empty() || k.empty()) return false;
    std::string clean;
    for (char c : value)
        if (c != '\r' && c != '\n') clean.push_back(c);
    std::string v(TrimWhite(clean));

    try {
        std::string text;
        try {
            text = fs.ReadAll(iniPath);
        } catch (const VbError& e) {
            if (e.number() != err::FileNotFound) return false;  // a missing file is created
        }
        // A byte-order mark is kept where it stands, before the first line.
        std::string_view body = WithoutByteOrderMark(text);
        std::vector<std::string_view> lines = SplitLines(body);
        Place p = Find(lines, section, key);

        std::vector<std::string> out(lines.begin(), lines.end());
        if (p.entry != std::string::npos) {
            // The name part of the line stays as stored.
            std::string_view line = lines[p.entry];
            out[p.entry] = std::string(line.substr(0, line.find('=') + 1)) + v;
        } else {
            std::string entry = std::string(k) + "=" + v;
            if (p.header != std::string::npos) {
                // After the section's last line that is not blank, so the
                // blank line before the next section stays there.
                size_t at = p.end;
                while (at > p.header + 1 && TrimWhite(lines[at - 1]).empty()) --at;
                out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), entry);
            } else {
                std::string header = "[";
                header += s;
                header += ']';
                out.push_back(std::move(header));
                out.push_back(entry);
            }
        }

        std::string bytes(text.substr(0, text.size() - body.size()));
        bytes.reserve(text.size() + v.size() + k.size() + s.size() + 16);
        for (const std::string& line : out) {
            bytes += line;
            bytes += "\r\n";
        }
        fs.WriteAllAtomic(iniPath, bytes);
        return true;
    } catch (const std::exception&) {
        return false;  // the file stays as it was
    }
}

}  // namespace vorn
