/*
 * Checks the numeric helpers: whole-number rounding half-even or half-away, range-checked
 * conversion to 16- and 32-bit integers, leading-number reading with Val, and strict text
 * conversion. It also covers the optional-returning Try forms, the general text forms of singles
 * and doubles, and pattern formatting with FormatNumber. Raising forms throw VbError carrying
 * err::Overflow or err::TypeMismatch, which test::ErrorOf reports.
 */
#include <gtest/gtest.h>

#include "support/Errors.h"

#include <cfloat>
#include <cmath>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {
namespace {

using test::ErrorOf;

TEST(Numbers, WholeNumbersRoundHalvesToEven) {
    struct Case {
        double v;
        double even, away;
    };
    // The two rules differ only on exact halves, so 2.5 gives 2 one way and 3 the other. A
    // magnitude just below one half, -0.49999999999999994, must give 0 both ways.
    // 4503599627370495.5 is 2^52 - 0.5; its lower neighbour is odd, so both rules give
    // 4503599627370496.
    for (const Case& c : {Case{2.5, 2, 3}, Case{3.5, 4, 4}, Case{-2.5, -2, -3}, Case{-3.5, -4, -4},
                          Case{0.5, 0, 1}, Case{1.5, 2, 2}, Case{2.4999999, 2, 2},
                          Case{-0.49999999999999994, 0, 0}, Case{2.6, 3, 3}, Case{-2.6, -3, -3},
                          // The last halves a double holds, and whole numbers beyond.
                          Case{4503599627370495.5, 4503599627370496, 4503599627370496},
                          Case{-4503599627370494.5, -4503599627370494, -4503599627370495},
                          Case{9007199254740994.0, 9007199254740994.0, 9007199254740994.0}}) {
        EXPECT_EQ(RoundHalfEven(c.v), c.even) << c.v;
        EXPECT_EQ(RoundHalfAway(c.v), c.away) << c.v;
    }
    // CInt and CLng round half-even, Int floors and Fix truncates. So -2.5 gives -2 from CLng and
    // Fix but -3 from Int.
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5f), 4);
    EXPECT_EQ(CLng(-2.5), -2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
}

// CInt rounds first and then checks -32768..32767. 32767.5 ties to 32768 and overflows, while
// -32768.5 ties to the even -32768 and fits. NaN has no whole value and overflows too.
TEST(Numbers, WholeNumberLimitsOverflow) {
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.5), -32768);  // halves to even stay in range
    EXPECT_EQ(ErrorOf([] { CInt(32767.5); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { CInt(-32769); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { CInt(NAN); }), err::Overflow);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    // 2147483647.5 ties to the even 2147483648, one past the 32-bit limit.
    EXPECT_EQ(ErrorOf([] { CLng(2147483647.5); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { CLng(-2147483649.0); }), err::Overflow);
}

TEST(Numbers, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double v;
    };
    // Val skips blanks, tabs and line breaks anywhere, so "1 2 3" is 123 and "- 5" is -5. It stops
    // at the first other character or a second point, takes D like E as an exponent mark, and
    // ignores an exponent with no digits. Text with no leading number, like "--5", "True" or
    // "&H10", gives 0. An underflowing exponent gives 0, while a too-large one raises Overflow.
    for (const Case& c : {Case{"12abc", 12},  Case{"unknown", 0},
                          Case{"", 0},        Case{"  -3.25", -3.25},
                          Case{"1 2 3", 123}, Case{"- 5", -5},
                          Case{"\t1\n0", 10}, Case{".5", 0.5},
                          Case{"-.5x", -0.5}, Case{"+7", 7},
                          Case{"1.2.3", 1.2}, Case{"1e3", 1000},
                          Case{"1D2", 100},   Case{"2.5E-1", 0.25},
                          Case{"1e", 1},      Case{"1e+", 1},
                          Case{"3,5", 3},     Case{"--5", 0},
                          Case{"&H10", 0},    Case{"True", 0},
                          Case{"1e-400", 0},  Case{"20040305", 20040305}}) {
        EXPECT_EQ(Val(c.text), c.v) << c.text;
    }
    EXPECT_EQ(ErrorOf([] { Val("1e400"); }), err::Overflow);
}

TEST(Numbers, StrictConversions) {
    // The whole text, blanks aside, must be one number: "1." passes, a lone point or sign does
    // not, and neither does a value outside double range.
    for (const char* t : {"1", " 1.5 ", "-.5", "+2", "1e3", "1.", "\t7\t"})
        EXPECT_TRUE(IsNumeric(t)) << t;
    for (const char* t : {"", " ", "12abc", "1 2", ".", "-", "1e", "1,000", "&H10", "1e400"})
        EXPECT_FALSE(IsNumeric(t)) << t;

    // CSng and CDbl trim blanks, raise TypeMismatch on text that is no number, and raise Overflow
    // beyond their type: 3.4e38 fits a single, 1e39 does not.
    EXPECT_EQ(CSng(" 1.5 "), 1.5f);
    EXPECT_EQ(CDbl("-2.25"), -2.25);
    EXPECT_EQ(CSng("3.4e38"), 3.4e38f);
    EXPECT_EQ(ErrorOf([] { CSng(""); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { CSng("12abc"); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { CSng("1e39"); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { CDbl("1e309"); }), err::Overflow);

    // CBool takes True or False in any case with blanks, or numeric text where -1 is true and 0
    // false; other words raise TypeMismatch.
    EXPECT_TRUE(CBool("True"));
    EXPECT_TRUE(CBool(" true "));
    EXPECT_FALSE(CBool("FALSE"));
    EXPECT_TRUE(CBool("-1"));
    EXPECT_FALSE(CBool("0"));
    EXPECT_EQ(ErrorOf([] { CBool("yes"); }), err::TypeMismatch);
}

// Each quiet form gives what its raising form gives, and nothing exactly
// where that one raises.
TEST(Numbers, QuietConversionsGiveNothingWhereTheOthersRaise) {
    // Calls the raising form first. If it returns, the quiet form must return the same value; if
    // it throws VbError, the quiet form must be empty. Any other exception escapes and fails the
    // test.
    auto same = [](auto quiet, auto raising, auto in) {
        try {
            const auto v = raising(in);
            return quiet(in) == std::optional(v);
        } catch (const VbError&) {
            return !quiet(in).has_value();
        }
    };
    for (const char* t : {"12abc", "", "unknown", "-.5", " 1.5 ", "1e3", "1e308", "1e309", "1e400",
                          "-1e400", "True", "false", "yes", "0", "1 2"}) {
        EXPECT_TRUE(same([](std::string_view s) { return TryVal(s); },
                         [](std::string_view s) { return Val(s); }, t))
            << t;
        EXPECT_TRUE(same([](std::string_view s) { return TryCDbl(s); },
                         [](std::string_view s) { return CDbl(s); }, t))
            << t;
        EXPECT_TRUE(same([](std::string_view s) { return TryCBool(s); },
                         [](std::string_view s) { return CBool(s); }, t))
            << t;
    }
    EXPECT_FALSE(TryVal("1e400"));
    EXPECT_EQ(TryCBool(" TRUE "), std::optional(true));
    for (double v : {0.0, 2.5, -32768.5, 32767.4, 32767.5, -32769.0, 2147483647.0, 2147483647.5,
                     -2147483648.4, -2147483649.0, 1e300, double(NAN), double(INFINITY)}) {
        EXPECT_TRUE(same([](double d) { return TryCInt(d); }, [](double d) { return CInt(d); }, v))
            << v;
        EXPECT_TRUE(same([](double d) { return TryCLng(d); }, [](double d) { return CLng(d); }, v))
            << v;
    }
    EXPECT_EQ(TryCInt(32767.5), std::nullopt);
    // -2147483648.4 rounds to the lowest 32-bit value. It is written as -2147483647 - 1 because
    // the literal 2147483648 does not fit an int.
    EXPECT_EQ(TryCLng(-2147483648.4), std::optional<std::int32_t>(-2147483647 - 1));
}

TEST(Numbers, GeneralTextForm) {
    struct Case {
        float v;
        const char* str;
    };
    // Singles show at most 7 significant digits, which hides the float error in 0.1f + 0.2f.
    // 12345678 needs 8 digits and so turns to 1.234568E+07, and 0.00001 goes to E notation while
    // 0.0001 does not. Non-negative values, negative zero included, get a leading blank and no
    // zero before the point.
    for (const Case& c : {Case{0, " 0"},
                          Case{-0.0f, " 0"},
                          Case{0.5f, " .5"},
                          Case{-0.5f, "-.5"},
                          Case{100, " 100"},
                          Case{1.25f, " 1.25"},
                          Case{0.1f, " .1"},
                          Case{0.1f + 0.2f, " .3"},
                          Case{1234567, " 1234567"},
                          Case{-1234567, "-1234567"},
                          Case{12345678, " 1.234568E+07"},
                          Case{9999999, " 9999999"},
                          Case{10000000, " 1E+07"},
                          Case{-10000000, "-1E+07"},
                          Case{0.0001f, " .0001"},
                          Case{0.00001f, " 1E-05"},
                          Case{0.000123f, " .000123"},
                          Case{1.5e-10f, " 1.5E-10"},
                          Case{3.4e38f, " 3.4E+38"},
                          Case{2.675f, " 2.675"},
                          Case{123.456789f, " 123.4568"}}) {
        EXPECT_EQ(Str(c.v), c.str) << c.v;
        EXPECT_EQ(CStr(c.v), std::string(c.str[0] == ' ' ? c.str + 1 : c.str)) << c.v;
    }
    struct DCase {
        double v;
        const char* str;
    };
    // Doubles show up to 15 significant digits: 1/3 gives fifteen 3s, and a 16-digit whole number
    // goes to E notation.
    for (const DCase& c :
         {DCase{0.1, " .1"}, DCase{0.1 + 0.2, " .3"}, DCase{123456789012345.0, " 123456789012345"},
          DCase{1234567890123456.0, " 1.23456789012346E+15"}, DCase{12345678, " 12345678"},
          DCase{-1.5e100, "-1.5E+100"}, DCase{1.0 / 3, " .333333333333333"}}) {
        EXPECT_EQ(StrDouble(c.v), c.str) << c.v;
    }
    EXPECT_EQ(CStrDouble(-0.25), "-.25");
    EXPECT_EQ(CStr(-42), "-42");
}

TEST(Numbers, FormatPatterns) {
    struct Case {
        double v;
        const char* pattern;
        const char* text;
    };
    // # is an optional digit, 0 a required one, a comma groups thousands, and % scales by 100, so
    // 0.0435 gives 4.35. A pattern of # alone shows nothing for a value that rounds to 0, and
    // whole digits beyond the placeholders are all shown. Case.v is a double, so the single
    // literals reach FormatNumber widened.
    for (const Case& c : {
             Case{1.2, "###.00#", "1.20"},
             Case{1.125, "###.00#", "1.125"},
             Case{1.1254, "###.00#", "1.125"},
             Case{1.1255, "###.00#", "1.126"},  // halves away from zero
             Case{0.5, "###.00", ".50"},
             Case{0.5, "####.00", ".50"},
             Case{1234.5, "####.00", "1234.50"},
             Case{123456.5, "####.00", "123456.50"},  // more digits than placeholders
             Case{0.125, "####.00", ".13"},
             Case{-0.125, "####.00", "-.13"},
             Case{-0.001, "0.00", "0.00"},  // nothing but zeros: no sign
             Case{2.5, "######", "3"},
             Case{0, "######", ""},
             Case{0.4, "######", ""},
             Case{1.2, "#####.00#", "1.20"},
             Case{12.5, ".00#", "12.50"},
             Case{0.005, ".00#", ".005"},
             Case{2, "0.00#", "2.00"},
             Case{0.005, "0.00#", "0.005"},
             Case{0.0004, "0.00#", "0.00"},
             Case{7, "000", "007"},
             Case{10.6, "000", "011"},
             Case{1234, "000", "1234"},
             Case{3.14159, "0.00", "3.14"},
             Case{1.005, "0.00", "1.01"},   // the decimal value, not its binary neighbour
             Case{2.675f, "0.00", "2.68"},  // a single rounds as its shown digits
             // a single rounds from its 7 significant digits: scale steps summed in singles
             Case{1.19499993f, "###.00", "1.20"},
             Case{0.695f, "###.00", ".70"},
             Case{1.09500003f, "###.00", "1.10"},
             Case{12345.678f, "####.00#", "12345.68"},
             Case{0.999, "0.00", "1.00"},
             Case{99.995, "#.00", "100.00"},
             Case{0, "#.00", ".00"},
             Case{0, "#0", "0"},
             Case{5, "#0", "5"},
             Case{12, "##0", "12"},
             Case{1234567, "#,###", "1,234,567"},
             Case{999.6, "#,###", "1,000"},
             Case{123, "#,##0", "123"},
             Case{0, "#,##0", "0"},
             Case{12, "####.0###", "12.0"},
             Case{0.12345, "####.0###", ".1235"},
             Case{1.5, "##.#", "1.5"},
             Case{0.25, "##.#", ".3"},
             Case{5, "#######.#", "5."},
             Case{0.5, "#####.######", ".5"},
             Case{0.0435, "#.00# %", "4.35 %"},
             Case{0.04355, "#.00# %", "4.355 %"},
             Case{-0.0512, "0.00 %", "-5.12 %"},
             Case{2.5, "#0.00#", "2.50"},
             Case{4.35, "000.0", "004.4"},
             Case{1234567.891, "######.00", "1234567.89"},
         }) {
        EXPECT_EQ(FormatNumber(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
    }
}

}  // namespace
}  // namespace vorn
