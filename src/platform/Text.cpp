/*
 * Single-byte Windows-1252 text helpers: blank trimming, Left/Right/Mid cutting, case folding,
 * case-blind comparison and hashing, splitting, comma-field parsing and conversion to and from
 * UTF-8. Upper-casing goes through a 256-entry table built at compile time from UpperOf.
 * EqualsNoCase and HashNoCase both fold through that table, so texts equal regardless of case also
 * hash alike. Lower-casing is worked out per byte with the mirror rules. Both UTF-8 conversions
 * share kHigh for 0x80-0x9F and return pure ASCII input unchanged.
 */
#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace vorn {

// Only the space character counts as a blank: a tab at either end stays.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return std::string(s.substr(b, e - b));
}

std::string LTrim(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string RemoveBlanks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != ' ') out.push_back(c);
    return out;
}

namespace {
// Windows-1252 letters: ASCII, and the accented range where upper and lower
// case differ by 0x20 (0xC0-0xDE / 0xE0-0xFE, except 0xD7 and 0xF7), plus
// the three pairs Š/š, Œ/œ, Ž/ž and Ÿ/ÿ.
constexpr unsigned char UpperOf(unsigned char c) {
    // Example: 'q' becomes 'Q' and 0xE9 becomes 0xC9; 0xF7 and 0xDF are left as they are.
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
        case 0x9A: return 0x8A;
        case 0x9C: return 0x8C;
        case 0x9E: return 0x8E;
        // The one pair whose upper form lies below its lower: 0xFF maps down to 0x9F.
        case 0xFF: return 0x9F;
        default: return c;
    }
}
// Looked up, not worked out: every comparison and key regardless of case
// goes through it.
constexpr std::array<unsigned char, 256> kUpper = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = UpperOf(static_cast<unsigned char>(c));
    return t;
}();
inline unsigned char Upper(unsigned char c) { return kUpper[c]; }
// Mirror of UpperOf with the ranges shifted down by 0x20, computed on each call rather than looked
// up.
unsigned char Lower(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}
}  // namespace

std::string UCase(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(Upper(static_cast<unsigned char>(c)));
    return out;
}

namespace {
// FNV-1a over the bytes, each passed through `map` first.
template <class Map>
std::uint64_t Fnv1a(std::string_view s, Map map) {
    // The 64-bit FNV offset basis and prime.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) {
        h ^= map(c);
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

std::uint64_t HashNoCase(std::string_view s) {
    // Folding each byte through the same Upper as EqualsNoCase keeps texts that match regardless
    // of case on equal hashes.
    return Fnv1a(s, [](unsigned char c) { return Upper(c); });
}

std::uint64_t HashBytes(std::string_view s) {
    return Fnv1a(s, [](unsigned char c) { return c; });
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
    return out;
}

std::string Left(std::string_view s, size_t n) { return std::string(s.substr(0, n)); }

std::string Right(std::string_view s, size_t n) {
    // An n at or past the length returns the whole text, so size - n is never taken below zero.
    return n >= s.size() ? std::string(s) : std::string(s.substr(s.size() - n));
}

std::string Mid(std::string_view s, size_t start1, size_t n) {
    // Mid("ABCDE", 2, 3) gives "BCD"; a start of 0 is taken as 1 and a start of 6 gives an empty
    // text.
    if (start1 < 1) start1 = 1;
    if (start1 > s.size()) return {};
    return std::string(s.substr(start1 - 1, n));
}

std::string PadField(std::string_view s, size_t n) {
    // PadField("abc", 5) gives "abc" plus two blanks; PadField("abcdef", 4) gives "abcd".
    std::string out(s.substr(0, n));
    out.resize(n, ' ');
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Folding keeps one byte per byte, so texts of different lengths can never match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Upper(static_cast<unsigned char>(a[i])) != Upper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // Split("a,,b", ',') gives "a", "" and "b"; an empty text gives one empty piece and a trailing
    // separator adds an empty last piece.
    for (;;) {
        size_t p = s.find(sep, start);
        if (p == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            return out;
        }
        out.emplace_back(s.substr(start, p - start));
        start = p + 1;
    }
}

namespace {
// Unicode code points of Windows-1252 0x80-0x9F (0 where undefined).
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes; every code point passed here is a byte value or a kHigh entry, all
// below 0x10000.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
}  // namespace

// Traced on a line holding a quoted a,b then x, a comma and c: blanks are skipped, "a,b" is taken
// from inside the quotes, the x is skipped up to the comma, then c is taken with trailing blanks
// dropped, giving "a,b" and "c".
std::vector<std::string> InputFields(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0;
    const size_t n = line.size();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    for (;;) {
        while (i < n && blank(line[i])) ++i;
        std::string field;
        if (i < n && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // An unclosed quote runs to the end of the line.
            const size_t end = close == std::string_view::npos ? n : close;
            field.assign(line.substr(i + 1, end - i - 1));
            i = end;
            while (i < n && line[i] != ',') ++i;
        } else {
            const size_t comma = std::min(line.find(',', i), n);
            size_t last = comma;
            while (last > i && blank(line[last - 1])) --last;
            field.assign(line.substr(i, last - i));
            i = comma;
        }
        out.push_back(std::move(field));
        // Returns only after pushing a field, so "a," yields "a" and then an empty field on the
        // next pass.
        if (i >= n) return out;
        ++i;  // the comma
    }
}

namespace {
bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view s) {
    // Plain ASCII text is the same in both.
    if (IsAscii(s)) return std::string(s);
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        char32_t cp = c;
        // Undefined slots keep the byte's own value as the code point, so Utf8ToCp1252 turns them
        // back into the same byte.
        if (c >= 0x80 && c <= 0x9F) cp = kHigh[c - 0x80] ? kHigh[c - 0x80] : c;
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view s) {
    if (IsAscii(s)) return std::string(s);
    std::string out;
    out.reserve(s.size());
    // Continuation bytes contribute their low six bits: C3 A9 decodes to 0xE9 and is stored as
    // that single byte.
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        size_t len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            len = 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            len = 3;
        } else if ((c & 0xF8) == 0xF0 && i + 3 < s.size()) {
            // A four-byte sequence is consumed whole and, matching nothing below, always becomes
            // '?'.
            cp = 0x110000;  // outside the code page
            len = 4;
        } else {
            cp = '?';
            len = 1;
        }
        i += len;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        char mapped = '?';
        // A code point found at kHigh[k] becomes byte 0x80 + k.
        for (size_t k = 0; k < kHigh.size(); ++k)
            if (kHigh[k] == cp) mapped = static_cast<char>(0x80 + k);
        // Code points 0x80-0x9F map back to their own byte, which is how the undefined slots
        // round-trip.
        if (cp >= 0x80 && cp <= 0x9F) mapped = static_cast<char>(cp);
        out.push_back(mapped);
    }
    return out;
}

}  // namespace vorn
