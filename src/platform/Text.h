#pragma once
// Text as the program keeps it: std::string holding single-byte
// Windows-1252 characters, so that a character position is a byte position
// exactly as in the stored files. Conversion to Unicode happens only at the
// edges (host file names, the Qt windows).

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// Blank trimming (only the blank character, as the old runtime's Trim).
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Removes every blank (the "with blanks removed" of folder values is Trim;
// this is for the few places that squeeze all blanks out).
std::string RemoveBlanks(std::string_view s);

std::string UCase(std::string_view s);
// A hash of a Windows-1252 text that is the same for every case of it.
std::uint64_t HashNoCase(std::string_view s);
// A hash of the bytes as they are.
std::uint64_t HashBytes(std::string_view s);
std::string LCase(std::string_view s);

// Left$, Right$ and Mid$ with 1-based start; out-of-range parts give what exists.
std::string Left(std::string_view s, size_t n);
std::string Right(std::string_view s, size_t n);
std::string Mid(std::string_view s, size_t start1, size_t n = std::string_view::npos);

// Fits s into a field of width n: cut when longer, blank-filled when shorter.
std::string PadField(std::string_view s, size_t n);

// Case-insensitive comparison of Windows-1252 text.
bool EqualsNoCase(std::string_view a, std::string_view b);

// Splits on a single character; keeps empty pieces.
std::vector<std::string> Split(std::string_view s, char sep);

// The comma-separated fields of one line as the old field-by-field reading
// took them: blanks and tabs around a field are dropped; a field that starts
// with a double quote runs to the next double quote (commas inside it kept)
// and whatever follows it up to the next comma is ignored. An empty line
// holds one empty field.
std::vector<std::string> InputFields(std::string_view line);

// Windows-1252 <-> UTF-8.
std::string Cp1252ToUtf8(std::string_view s);
// Characters with no Windows-1252 form become '?'.
std::string Utf8ToCp1252(std::string_view s);

// A text field of fixed width held inline, blank-filled: for the short
// fields kept in large arrays (the dates of the bar series), where a
// std::string per element would cost an allocation-sized object each.
template <size_t N>
struct FixedText {
    std::array<char, N> chars;

    FixedText() { chars.fill(' '); }
    FixedText(std::string_view s) { assign(s); }  // NOLINT: converts like the text it holds
    FixedText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    // Cut to the width or blank-filled, as a fixed-length field is.
    void assign(std::string_view s) {
        size_t n = std::min(s.size(), N);
        std::memcpy(chars.data(), s.data(), n);
        std::fill(chars.begin() + n, chars.end(), ' ');
    }
    std::string_view view() const { return {chars.data(), N}; }
    operator std::string_view() const { return view(); }  // NOLINT
    std::string str() const { return std::string(view()); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.chars == b.chars; }
    friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
    friend auto operator<=>(const FixedText& a, const FixedText& b) { return a.view() <=> b.view(); }
    friend std::ostream& operator<<(std::ostream& os, const FixedText& t) { return os << t.view(); }
};

}  // namespace vorn
