#include "platform/text/VbText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Val drops these wherever they stand, so " 1 2" reads as 12 and the CR LF
// after an index line's number does not count (the CR still ends the number).
// With ValBlanks::EndNumber they are skipped only before the number.
bool valIgnores(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The number part of a text as Val sees it: sign, mantissa digits with at
// most one point, and an exponent only when digits follow its letter.
struct NumberText {
    bool negative = false;
    std::string mantissa; // digits and at most one '.'
    std::size_t mantissaDigits = 0;
    std::string exponent; // optional sign and digits, empty when none
};

NumberText scanNumber(std::string_view s, ValBlanks blanks) {
    NumberText n;
    std::size_t i = 0;
    while (i < s.size() && valIgnores(s[i])) ++i;
    auto skip = [&] {
        if (blanks == ValBlanks::Dropped)
            while (i < s.size() && valIgnores(s[i])) ++i;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        ++i;
    }
    bool seenPoint = false;
    for (skip(); i < s.size(); ++i, skip()) {
        if (isDigit(s[i])) {
            n.mantissa += s[i];
            ++n.mantissaDigits;
        } else if (s[i] == '.' && !seenPoint) {
            seenPoint = true;
            n.mantissa += '.';
        } else {
            break;
        }
    }
    if (n.mantissaDigits == 0 || i >= s.size()) return n;
    char letter = s[i];
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return n;
    ++i;
    skip();
    std::string exponent;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        exponent += s[i];
        ++i;
    }
    bool hasDigits = false;
    for (skip(); i < s.size() && isDigit(s[i]); ++i, skip()) {
        exponent += s[i];
        hasDigits = true;
    }
    if (hasDigits) n.exponent = exponent;
    return n;
}

// Tells overflow from underflow when from_chars reports a value out of range.
bool tooLarge(const NumberText& n) {
    std::size_t point = n.mantissa.find('.');
    std::string whole = n.mantissa.substr(0, point);
    std::size_t firstNonZero = whole.find_first_not_of('0');
    long long magnitude = firstNonZero == std::string::npos
                              ? 0
                              : static_cast<long long>(whole.size() - firstNonZero);
    // strtoll saturates on an exponent of many digits; compared this way the
    // sum cannot overflow.
    long long exponent = n.exponent.empty() ? 0 : std::strtoll(n.exponent.c_str(), nullptr, 10);
    return exponent > -magnitude;
}

// Windows-1252 bytes 0x80-0x9F; the five bytes without a character keep
// their C1 code points so that text survives a round trip.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char32_t cp1252ToCodePoint(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHighControls[b - 0x80];
    return b;
}

// '?' for a code point that Windows-1252 cannot hold.
char codePointToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when the
// bytes there are no valid sequence (overlong, surrogate, cut short, ...).
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

// Windows-1252 letters whose case differs outside the 0xC0-0xFE block.
struct CasePair {
    unsigned char lower, upper;
};
constexpr std::array<CasePair, 4> kOtherCasePairs = {{
    {0x9A, 0x8A}, // s with caron
    {0x9C, 0x8C}, // oe
    {0x9E, 0x8E}, // z with caron
    {0xFF, 0x9F}, // y with diaeresis
}};

unsigned char upperOf(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    for (const CasePair& p : kOtherCasePairs)
        if (p.lower == c) return p.upper;
    return c;
}

unsigned char lowerOf(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    for (const CasePair& p : kOtherCasePairs)
        if (p.upper == c) return p.lower;
    return c;
}

template <typename Map>
std::string mapBytes(std::string_view s, Map map) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string Str(std::int64_t n) {
    std::string digits = std::to_string(n);
    return n >= 0 ? " " + digits : digits;
}

double Val(std::string_view s, ValBlanks blanks) {
    NumberText n = scanNumber(s, blanks);
    if (n.mantissaDigits == 0) return 0.0;
    std::string text = n.mantissa;
    if (!n.exponent.empty()) text += 'e' + n.exponent;
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range)
        value = tooLarge(n) ? std::numeric_limits<double>::infinity() : 0.0;
    return n.negative ? -value : value;
}

std::int64_t RoundHalfEven(double d) {
    if (std::isnan(d)) return 0;
    // 2^63 is the first double past the range; the rounding mode is the
    // default one, to nearest with ties to even.
    constexpr double kLimit = 9223372036854775808.0;
    double rounded = std::nearbyint(d);
    if (rounded >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (rounded < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

std::int64_t ValInt(std::string_view s, ValBlanks blanks) { return RoundHalfEven(Val(s, blanks)); }

std::string LTrim(std::string_view s) {
    std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string UCase(std::string_view s) { return mapBytes(s, upperOf); }

std::string LCase(std::string_view s) { return mapBytes(s, lowerOf); }

std::string PadTo(std::string_view s, std::size_t width) {
    std::string out(s.substr(0, width));
    out.resize(width, ' ');
    return out;
}

// A start of 0 is an error in the run time; it is read as 1 here so that a
// caller's off-by-one cannot end the program.
std::string Mid(std::string_view s, std::size_t start1, std::size_t length) {
    std::size_t start = start1 == 0 ? 0 : start1 - 1;
    if (start >= s.size()) return {};
    return std::string(s.substr(start, length));
}

std::string Left(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }

std::string Right(std::string_view s, std::size_t n) {
    return n >= s.size() ? std::string(s) : std::string(s.substr(s.size() - n));
}

std::size_t InStr(std::string_view hay, std::string_view needle, std::size_t start1) {
    std::size_t start = start1 == 0 ? 1 : start1;
    if (hay.empty() || start > hay.size()) return 0;
    if (needle.empty()) return start;
    std::size_t found = hay.find(needle, start - 1);
    return found == std::string_view::npos ? 0 : found + 1;
}

std::string Cp1252ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) appendUtf8(out, cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        std::size_t length = decodeUtf8(s, i, cp);
        if (length == 0) {
            out += '?';
            ++i;
        } else {
            out += codePointToCp1252(cp);
            i += length;
        }
    }
    return out;
}

} // namespace platform
