/*
 * Tests for the VB-style text helpers: Str and Val number conversion, ValInt with its half-to-even
 * rounding, blank trimming, Windows-1252 case mapping, one-based slicing and search, and
 * conversion between Windows-1252 and UTF-8. Most tests loop over a table of input and expected
 * output. Each failure message streams the input, so a failing row names itself. Byte-level cases
 * build their strings through byte() or explicit lengths, so values above 0x7F and embedded NULs
 * reach the functions intact.
 */
#include "platform/text/VbText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Makes a one-byte string from a value in 0..255; the cast keeps the bit pattern, so 0xE9 stays
// the byte 0xE9 even where char is signed.
std::string byte(int b) { return std::string(1, static_cast<char>(b)); }

// Str puts a blank where a minus would go, so " 12" and "-3" line up; the int64 minimum row checks
// that the most negative value prints in full.
TEST(VbTextStr, BlankBeforeNonNegativeMinusBeforeNegative) {
    struct Case {
        std::int64_t n;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{12, " 12"},
                                           {0, " 0"},
                                           {-3, "-3"},
                                           {1234567, " 1234567"},
                                           {std::numeric_limits<std::int64_t>::min(),
                                            "-9223372036854775808"}})
        EXPECT_EQ(Str(c.n), c.text) << c.n;
}

TEST(VbTextVal, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Val reads the leading number and ignores the rest, giving 0 when nothing reads as a number.
    // By default, whitespace inside the number is dropped. D marks an exponent like E. A second
    // point, a comma or a second sign ends the number, so "1.2.3" gives 1.2, "12,5" gives 12 and
    // "--3" gives 0. "&H10" gives 0.
    for (const Case& c : std::vector<Case>{
             {"", 0},
             {"abc", 0},
             {"12", 12},
             {"  12abc", 12},
             {"1 2", 12},           // blanks inside a number are dropped
             {" 1\t2\n3", 123},     // so are tabs and line feeds
             {"      17\r\n", 17},  // an index line's record-number field
             {"0000042", 42},
             {"-3.5", -3.5},
             {"+7", 7},
             {"- 3", -3},
             {".5", 0.5},
             {"-.25x", -0.25},
             {"1.2.3", 1.2},
             {"1e3", 1000},
             {"2D2", 200},
             {"1.5E-1", 0.15},
             {"1e", 1},             // an exponent letter without digits is not part of it
             {"3e+", 3},
             {"--3", 0},
             {".", 0},
             {"-", 0},
             {"12,5", 12},
             {"&H10", 0},
         })
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(VbTextVal, ABlankEndsATypedNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // With ValBlanks::EndNumber, leading blanks are still skipped, but the first blank after the
    // number has begun ends it. In "- 3" the blank follows the sign before any digit, so the
    // result is 0.
    for (const Case& c : std::vector<Case>{
             {"1 2", 1},
             {"  12 3", 12},  // blanks before the number are still skipped
             {"7.5 1", 7.5},
             {"1. 5", 1},
             {"2e 3", 2},     // nor does the exponent go on past a blank
             {"2e3 1", 2000},
             {"- 3", 0},
             {"   ", 0},
         })
        EXPECT_DOUBLE_EQ(Val(c.text, ValBlanks::EndNumber), c.value) << '"' << c.text << '"';
    // The blank stops reading at 6.5, and ValInt then rounds half to even, giving 6.
    EXPECT_EQ(ValInt(" 6.5 9", ValBlanks::EndNumber), 6);
}

// Exponents beyond double range give infinity or zero, and ValInt clamps infinity to the int64
// limits.
TEST(VbTextVal, HugeExponentsDoNotWrapAround) {
    EXPECT_TRUE(std::isinf(Val("1e400")));
    EXPECT_LT(Val("-1e400"), 0);
    EXPECT_EQ(Val("1e-400"), 0.0);
    EXPECT_EQ(ValInt("1e400"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ValInt("-1e400"), std::numeric_limits<std::int64_t>::min());
}

// Digit strings longer than any integer type saturate instead of wrapping
// (the exponent's own digits once overflowed a signed sum).
TEST(VbTextVal, LongDigitStringsSaturate) {
    // Four hundred nines are far past the largest double, so Val must give infinity.
    const std::string digits(400, '9');
    EXPECT_TRUE(std::isinf(Val(digits)));
    EXPECT_EQ(ValInt(digits), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(std::isinf(Val("1e" + digits)));
    EXPECT_EQ(Val("1e-" + digits), 0.0);
    EXPECT_TRUE(std::isinf(Val(digits + "e" + digits)));
    // A tiny mantissa with a huge negative exponent must come out as plain zero.
    EXPECT_EQ(Val("0." + std::string(400, '0') + "1e-" + digits), 0.0);
    EXPECT_EQ(ValInt("-" + digits), std::numeric_limits<std::int64_t>::min());
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and the same holds mirrored for
// negatives. Anything off the half, like 2.51, rounds normally.
TEST(VbTextValInt, RoundsHalfToEven) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    for (const Case& c : std::vector<Case>{{"2.5", 2},
                                           {"3.5", 4},
                                           {"-2.5", -2},
                                           {"-3.5", -4},
                                           {"0.5", 0},
                                           {"1.5", 2},
                                           {"2.51", 3},
                                           {"2.49", 2},
                                           {"  649 ", 649},
                                           {"x", 0}})
        EXPECT_EQ(ValInt(c.text), c.value) << c.text;
    // NaN has no nearest integer; RoundHalfEven gives 0 for it.
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

// Only the space byte is trimmed, so tabs stay. An all-blank string trims to empty.
TEST(VbTextTrim, TrimsSpacesOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a b  "), "a b  ");
    EXPECT_EQ(RTrim("  a b  "), "  a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("    "), "");
    EXPECT_EQ(LTrim(""), "");
    EXPECT_EQ(RTrim(" "), "");
}

// Each row is a lower-case byte and its capital. ASCII and the 0xE0 block differ by 0x20, and
// three pairs in the 0x80 block differ by 0x10. 0xFF pairs with 0x9F, so each direction is checked
// separately.
TEST(VbTextCase, MapsWindows1252Letters) {
    struct Case {
        int lower, upper;
    };
    for (const Case& c : std::vector<Case>{{'a', 'A'},
                                           {'z', 'Z'},
                                           {0xE0, 0xC0},
                                           {0xE9, 0xC9},
                                           {0xF6, 0xD6},
                                           {0xF8, 0xD8},
                                           {0xFE, 0xDE},
                                           {0x9A, 0x8A},
                                           {0x9C, 0x8C},
                                           {0x9E, 0x8E},
                                           {0xFF, 0x9F}}) {
        // Both directions are checked, since the mapping is not a single offset.
        EXPECT_EQ(UCase(byte(c.lower)), byte(c.upper)) << c.lower;
        EXPECT_EQ(LCase(byte(c.upper)), byte(c.lower)) << c.upper;
    }
}

// These bytes sit next to letters or inside the letter blocks but have no case partner, so both
// functions must return them unchanged.
TEST(VbTextCase, LeavesEverythingElseAlone) {
    // Division and multiplication signs sit inside the letter blocks; sharp s
    // and micro have no capital of their own.
    for (int b : {0xF7, 0xD7, 0xDF, 0xB5, 0x30, 0x40, 0x5B, 0x7B, 0x80, 0x8B, 0x00}) {
        EXPECT_EQ(UCase(byte(b)), byte(b)) << b;
        EXPECT_EQ(LCase(byte(b)), byte(b)) << b;
    }
    EXPECT_EQ(UCase("The Godfather, Part II"), "THE GODFATHER, PART II");
    EXPECT_EQ(LCase("AM\xC9LIE"), "am\xE9lie"); // Windows-1252 bytes
    // Over all 256 bytes, any byte that changes case must change back, so no two bytes share a
    // capital or a lower-case form.
    for (int b = 0; b < 256; ++b) {
        if (UCase(byte(b)) != byte(b)) {
            EXPECT_EQ(LCase(UCase(byte(b))), byte(b)) << b;
        }
        if (LCase(byte(b)) != byte(b)) {
            EXPECT_EQ(UCase(LCase(byte(b))), byte(b)) << b;
        }
    }
}

// PadTo returns exactly the given length, cutting or padding with blanks. The embedded NUL row
// checks that the length counts the NUL rather than stopping at it.
TEST(VbTextSlices, PadToCutsOrPads) {
    EXPECT_EQ(PadTo("abc", 5), "abc  ");
    EXPECT_EQ(PadTo("abcdef", 3), "abc");
    EXPECT_EQ(PadTo("abc", 3), "abc");
    EXPECT_EQ(PadTo("", 2), "  ");
    EXPECT_EQ(PadTo(std::string("a\0b", 3), 4), std::string("a\0b ", 4));
}

// Positions count from 1. A start past the end gives empty, and a length past the end is cut off.
// A start of 0 reads as 1.
TEST(VbTextSlices, MidLeftRightAreOneBased) {
    const std::string s = "Casablanca";
    EXPECT_EQ(Mid(s, 1, 4), "Casa");
    EXPECT_EQ(Mid(s, 5), "blanca");
    EXPECT_EQ(Mid(s, 10, 5), "a");
    EXPECT_EQ(Mid(s, 11), "");
    EXPECT_EQ(Mid(s, 99, 2), "");
    EXPECT_EQ(Mid(s, 3, 0), "");
    EXPECT_EQ(Mid(s, 0, 2), "Ca");
    EXPECT_EQ(Left(s, 4), "Casa");
    EXPECT_EQ(Left(s, 99), s);
    EXPECT_EQ(Left(s, 0), "");
    EXPECT_EQ(Right(s, 3), "nca");
    EXPECT_EQ(Right(s, 99), s);
    EXPECT_EQ(Right(s, 0), "");
}

// InStr returns the one-based position of the first match at or after start, or 0 when there is
// none. Matching is case-sensitive. An empty needle is found at start if start lies within the
// text, so it is not found in an empty string.
TEST(VbTextSlices, InStr) {
    struct Case {
        const char* hay;
        const char* needle;
        std::size_t start, found;
    };
    for (const Case& c : std::vector<Case>{{"STAR WARS", "WARS", 1, 6},
                                           {"STAR WARS", "AR", 1, 3},
                                           {"STAR WARS", "AR", 4, 7},
                                           {"STAR WARS", "ar", 1, 0},
                                           {"STAR WARS", "S", 9, 9},
                                           {"STAR WARS", "S", 10, 0},
                                           {"STAR WARS", "", 3, 3},
                                           {"", "", 1, 0},
                                           {"", "A", 1, 0},
                                           {"AB", "ABC", 1, 0}})
        EXPECT_EQ(InStr(c.hay, c.needle, c.start), c.found)
            << c.hay << " / " << c.needle << " from " << c.start;
}

// The table gives the UTF-8 form of each byte 0x80–0x9F. Five bytes map to the C1 code point of
// the same value, so they too convert both ways.
TEST(VbTextCp1252, HighControlBlockToUtf8) {
    const char* expected[32] = {
        "\u20AC", "\u0081", "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021",
        "\u02C6", "\u2030", "\u0160", "\u2039", "\u0152", "\u008D", "\u017D", "\u008F",
        "\u0090", "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014",
        "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "\u009D", "\u017E", "\u0178",
    };
    for (int b = 0x80; b <= 0x9F; ++b) {
        EXPECT_EQ(Cp1252ToUtf8(byte(b)), expected[b - 0x80]) << std::hex << b;
        EXPECT_EQ(Utf8ToCp1252(expected[b - 0x80]), byte(b)) << std::hex << b;
    }
    EXPECT_EQ(Cp1252ToUtf8("caf\xE9"), "caf\u00E9");
    EXPECT_EQ(Cp1252ToUtf8("\xA0\xFF"), "\u00A0\u00FF");
}

// All 256 bytes, NUL included, must come back unchanged after converting to UTF-8 and back.
TEST(VbTextCp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

// A well-formed sequence with no Windows-1252 byte becomes one '?'. Each byte of a malformed,
// overlong, surrogate or out-of-range sequence becomes its own '?'. "\xE0\x80\xAF" therefore gives
// three.
TEST(VbTextCp1252, WhatHasNoByteBecomesAQuestionMark) {
    struct Case {
        std::string utf8, cp1252;
    };
    for (const Case& c : std::vector<Case>{
             {"\u4E2D", "?"},                   // no Windows-1252 byte
             {"\U0001F3AC!", "?!"},             // four-byte sequence
             {"\u0080\u0082", "??"},            // C1 controls that 1252 gives other meanings
             {"a\xC3", "a?"},                   // cut short at the end
             {"\xC3(", "?("},                   // lead byte without continuation
             {"\x80x", "?x"},                   // stray continuation byte
             {"\xC0\x80", "??"},                // overlong NUL
             {"\xE0\x80\xAF", "???"},           // overlong slash
             {"\xED\xA0\x80", "???"},           // surrogate
             {"\xF4\x90\x80\x80", "????"},      // past U+10FFFF
             {"\xFE\xFF", "??"},
             {std::string("a\0b", 3), std::string("a\0b", 3)},
         })
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    // NUL passes through as one byte while 0x80 becomes three, so the expected string is four
    // bytes long.
    EXPECT_EQ(Cp1252ToUtf8(std::string("\0\x80", 2)), std::string("\0\u20AC", 4));
}

} // namespace
