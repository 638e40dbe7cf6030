#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Errors.h"
#include "platform/Text.h"

namespace vorn {

void ThrowOverflow() {
    throw VbError(err::Overflow);
}

double RoundHalfAway(double v) {
    return std::round(v);
}

double Fix(double v) {
    return std::trunc(v);
}

namespace {

// A decimal form of a magnitude: value = 0.d1d2d3... x 10^exp. `digits` has
// no leading or trailing zeros; it is empty for zero.
struct Decimal {
    std::string digits;
    int exp = 0;
};

// Reads the output of to_chars in scientific form ("1.2345e+07").
Decimal FromScientific(const char* b, const char* e) {
    Decimal d;
    const char* p = b;
    if (p < e && *p == '-') ++p;
    for (; p < e && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    int x = 0;
    if (p < e) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), e, x);
    size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) return {};
    d.digits.erase(0, first);  // only "0" itself has a leading zero
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.exp = x + 1;
    return d;
}

// |v| rounded to `sig` significant digits.
Decimal DigitsOf(double v, int sig) {
    char buf[64];
    auto r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, sig - 1);
    return FromScientific(buf, r.ptr);
}

// The digits a display pattern rounds: a value that is exactly a single with a
// fraction is taken as that single's 7-significant-digit text, as the old
// formatting showed a single (2.675 stored as a single shows as 2.68 with two
// decimals, as typed; a scale step summed in singles to 1.19499993 as 1.20);
// any other value with 15 significant digits, the precision of a double's text.
Decimal DisplayDigitsOf(double v) {
    double a = std::fabs(v);
    if (a <= std::numeric_limits<float>::max() && static_cast<double>(static_cast<float>(a)) == a &&
        a != std::floor(a))
        return DigitsOf(a, 7);
    return DigitsOf(a, 15);
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "-1.#IND";
    return v < 0 ? "-1.#INF" : "1.#INF";
}

// The general numeric text form with `sig` significant digits and no sign
// position: positional for 1E-04 <= |v| < 10^sig (after rounding), otherwise
// the exponent form "d.dddE+XX". Built in a buffer: the drawing record
// writes a few of these for every line of a chart.
std::string GeneralForm(double v, int sig) {
    if (!std::isfinite(v)) return NonFinite(v);
    if (v == 0) return "0";
    char out[48];
    char* o = out;
    if (v < 0) *o++ = '-';
    const double a = std::fabs(v);
    // A whole number of at most `sig` digits is its digits.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (sig >= 0 && sig <= 15 && a < kPowers[sig] && a == std::floor(a)) {
        o = std::to_chars(o, out + sizeof out, static_cast<std::int64_t>(a)).ptr;
        return std::string(out, o);
    }
    // Up to 15 digits: the digits' text stays in the string's own buffer.
    const Decimal d = DigitsOf(a, sig);
    const char* digits = d.digits.data();
    const int n = static_cast<int>(d.digits.size());
    const int x = d.exp - 1;  // exponent of the first digit
    const auto put = [&o](const char* from, int count) {
        for (int i = 0; i < count; ++i) *o++ = from[i];
    };
    if (x < -4 || x >= sig) {
        *o++ = digits[0];
        if (n > 1) {
            *o++ = '.';
            put(digits + 1, n - 1);
        }
        *o++ = 'E';
        *o++ = x < 0 ? '-' : '+';
        const int ax = x < 0 ? -x : x;
        if (ax < 10) *o++ = '0';
        o = std::to_chars(o, out + sizeof out, ax).ptr;
    } else if (x < 0) {
        *o++ = '.';
        for (int i = x + 1; i < 0; ++i) *o++ = '0';
        put(digits, n);
    } else if (n <= x + 1) {
        put(digits, n);
        for (int i = n; i <= x; ++i) *o++ = '0';
    } else {
        put(digits, x + 1);
        *o++ = '.';
        put(digits + x + 1, n - x - 1);
    }
    return std::string(out, o);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The strict number form of IsNumeric, CSng and CDbl: blanks around it, an
// optional sign, digits with at most one point (at least one digit), and an
// optional exponent "E" or "D" with digits. Fills `clean` with a text that
// from_chars reads.
bool StrictNumber(std::string_view text, std::string& clean) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    clean.clear();
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') clean.push_back('-');
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            clean.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            clean.push_back(c);
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        clean.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean.push_back(s[i++]);
        int expDigits = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++expDigits) clean.push_back(s[i]);
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

// Reads a cleaned number text. Values too large for a double throw
// VbError 6; values too small become 0.
double ParseClean(const std::string& clean) {
    if (clean.empty() || clean == "-") return 0;
    double v = 0;
    auto r =
        std::from_chars(clean.data(), clean.data() + clean.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the position of the first
        // significant digit plus the exponent.
        size_t ePos = clean.find('e');
        std::string mant = clean.substr(0, ePos);
        long long x = 0;
        if (ePos != std::string::npos) {
            std::string es = clean.substr(ePos + 1);
            if (!es.empty() && es[0] == '+') es.erase(0, 1);
            if (es.size() > 12) es = (es[0] == '-' ? "-" : "") + std::string(12, '9');
            std::from_chars(es.data(), es.data() + es.size(), x);
        }
        size_t pointPos = mant.find('.');
        size_t firstSig = mant.find_first_of("123456789");
        long long ip =
            static_cast<long long>(pointPos == std::string::npos ? mant.size() : pointPos);
        long long mag = ip - static_cast<long long>(firstSig) + x;
        if (mag > 0) throw VbError(err::Overflow);
        return clean[0] == '-' ? -0.0 : 0.0;
    }
    if (r.ec != std::errc()) return 0;
    return v;
}

}  // namespace

double Val(std::string_view text) {
    // Blanks, tabs and line feeds are ignored wherever they stand.
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);

    std::string clean;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') clean.push_back('-');
        ++i;
    }
    bool point = false;
    int digits = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            clean.push_back(c);
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
            clean.push_back(c);
        } else {
            break;
        }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string ex = "e";
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex.push_back(s[j++]);
        size_t start = ex.size();
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) ex.push_back(s[j]);
        if (ex.size() > start) clean += ex;
    }
    if (clean.back() == '.') clean.pop_back();
    double v = ParseClean(clean);
    return v == 0 ? 0.0 : v;  // "-0" reads as 0
}

bool IsNumeric(std::string_view text) {
    std::string clean;
    if (!StrictNumber(text, clean)) return false;
    try {
        ParseClean(clean);
    } catch (const VbError&) {
        return false;
    }
    return true;
}

double CDbl(std::string_view text) {
    std::string clean;
    if (!StrictNumber(text, clean)) throw VbError(err::TypeMismatch);
    return ParseClean(clean);
}

float CSng(std::string_view text) {
    return CSng(CDbl(text));
}

float CSng(double v) {
    // The largest single plus half its last step rounds to infinity.
    constexpr double kLimit = 3.4028235677973366e38;
    if (std::fabs(v) >= kLimit) throw VbError(err::Overflow);
    return static_cast<float>(v);
}

bool CBool(std::string_view text) {
    std::string t = Trim(text);
    if (EqualsNoCase(t, "True")) return true;
    if (EqualsNoCase(t, "False")) return false;
    return CDbl(text) != 0;
}

std::optional<double> TryVal(std::string_view text) {
    try {
        return Val(text);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

std::optional<double> TryCDbl(std::string_view text) {
    try {
        return CDbl(text);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

std::optional<bool> TryCBool(std::string_view text) {
    try {
        return CBool(text);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

std::string Str(float v) {
    std::string s = GeneralForm(static_cast<double>(v), 7);
    return s[0] == '-' ? s : " " + s;
}

std::string StrDouble(double v) {
    std::string s = GeneralForm(v, 15);
    return s[0] == '-' ? s : " " + s;
}

std::string CStr(float v) {
    return GeneralForm(static_cast<double>(v), 7);
}

std::string CStrDouble(double v) {
    return GeneralForm(v, 15);
}

std::string CStr(std::int32_t v) {
    return std::to_string(v);
}

namespace {

struct Token {
    enum Kind { Literal, IntDigit, Point, FracDigit, Thousands } kind;
    char ch;  // the literal, or '0' / '#' for a digit placeholder
};

}  // namespace

std::string FormatNumber(double v, std::string_view pattern) {
    if (pattern.empty()) return CStrDouble(v);
    if (!std::isfinite(v)) return NonFinite(v);

    // Pattern: "0" and "#" digit placeholders, the first "." is the point, a
    // "," between integer placeholders asks for thousands separators, each "%"
    // multiplies by 100 and shows itself; "\x" and "..." are literal text;
    // every other character is copied.
    std::vector<Token> tokens;
    int percents = 0;
    bool seenPoint = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '0' || c == '#') {
            tokens.push_back({seenPoint ? Token::FracDigit : Token::IntDigit, c});
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            tokens.push_back({Token::Point, c});
        } else if (c == ',' && !seenPoint && !tokens.empty() &&
                   tokens.back().kind == Token::IntDigit && i + 1 < pattern.size() &&
                   (pattern[i + 1] == '0' || pattern[i + 1] == '#')) {
            tokens.push_back({Token::Thousands, c});
        } else if (c == '\\' && i + 1 < pattern.size()) {
            tokens.push_back({Token::Literal, pattern[++i]});
        } else if (c == '"') {
            for (++i; i < pattern.size() && pattern[i] != '"'; ++i)
                tokens.push_back({Token::Literal, pattern[i]});
        } else {
            if (c == '%') ++percents;
            tokens.push_back({Token::Literal, c});
        }
    }

    int nInt = 0, minInt = 0, nFrac = 0, minFrac = 0;
    bool thousands = false, zeroSeen = false;
    for (const Token& t : tokens) {
        if (t.kind == Token::IntDigit) {
            ++nInt;
            if (t.ch == '0') zeroSeen = true;
            if (zeroSeen) ++minInt;
        } else if (t.kind == Token::FracDigit) {
            ++nFrac;
            if (t.ch == '0') minFrac = nFrac;
        } else if (t.kind == Token::Thousands) {
            thousands = true;
        }
    }

    // Round the decimal digits to the last placeholder, halves away from zero.
    Decimal d = DisplayDigitsOf(v);
    if (!d.digits.empty()) d.exp += 2 * percents;
    int keep = d.exp + nFrac;  // digits kept
    if (!d.digits.empty() && keep < static_cast<int>(d.digits.size())) {
        if (keep < 0) {
            d = {};
        } else {
            bool up = d.digits[keep] >= '5';
            d.digits.resize(keep);
            if (up) {
                int k = keep - 1;
                while (k >= 0 && d.digits[k] == '9') d.digits[k--] = '0';
                if (k >= 0) {
                    ++d.digits[k];
                } else {
                    d.digits.insert(d.digits.begin(), '1');
                    ++d.exp;
                }
            }
            while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
            if (d.digits.empty()) d = {};
        }
    }

    auto digitAt = [&](int k) {
        return k >= 0 && k < static_cast<int>(d.digits.size()) ? d.digits[k] : '0';
    };
    std::string intDigits;
    for (int k = 0; k < d.exp; ++k) intDigits.push_back(digitAt(k));
    std::string fracDigits;
    for (int i = 0; i < nFrac; ++i) fracDigits.push_back(digitAt(d.exp + i));
    while (static_cast<int>(fracDigits.size()) > minFrac && fracDigits.back() == '0')
        fracDigits.pop_back();
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(0, minInt - intDigits.size(), '0');
    if (thousands && intDigits.size() > 3) {
        std::string grouped;
        for (size_t i = 0; i < intDigits.size(); ++i) {
            if (i > 0 && (intDigits.size() - i) % 3 == 0) grouped.push_back(',');
            grouped.push_back(intDigits[i]);
        }
        intDigits = grouped;
    }

    // A value that shows as nothing but zeros takes no minus sign.
    std::string out = (v < 0 && !d.digits.empty()) ? "-" : "";
    bool intShown = false;
    int fracIndex = 0;
    for (const Token& t : tokens) {
        switch (t.kind) {
            case Token::Literal:
                out.push_back(t.ch);
                break;
            case Token::IntDigit:
                if (!intShown) out += intDigits;
                intShown = true;
                break;
            case Token::Thousands:
                break;
            case Token::Point:
                if (!intShown) out += intDigits;
                intShown = true;
                out.push_back('.');
                break;
            case Token::FracDigit:
                if (fracIndex < static_cast<int>(fracDigits.size()))
                    out.push_back(fracDigits[fracIndex]);
                ++fracIndex;
                break;
        }
    }
    return out;
}

}  // namespace vorn
