// The text helpers on arbitrary bytes: Val and ValInt never overflow (the
// sanitizers watch), case mapping keeps the length and is idempotent,
// Windows-1252 text survives the trip through UTF-8, and the cutting helpers
// stay inside their text.
#include "platform/text/VbText.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace platform;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double value = Val(text);
    const std::int64_t rounded = ValInt(text);
    if (std::isfinite(value) && std::fabs(value) < 1e15) check(std::fabs(static_cast<double>(rounded) - value) <= 0.5);
    (void)Str(rounded);

    const std::string upper = UCase(text), lower = LCase(text);
    check(upper.size() == size && lower.size() == size);
    check(UCase(upper) == upper && LCase(lower) == lower);
    check(UCase(lower) == UCase(upper));

    check(Utf8ToCp1252(Cp1252ToUtf8(text)) == text);
    check(Utf8ToCp1252(text).size() <= size);

    const std::string trimmed = Trim(text);
    check(trimmed.size() <= size && (trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' ')));
    check(LTrim(RTrim(text)) == trimmed);

    const std::size_t n = size ? data[0] : 0, m = size > 1 ? data[1] : 0;
    check(PadTo(text, n).size() == n);
    check(Left(text, n).size() == std::min(n, size));
    check(Right(text, n).size() == std::min(n, size));
    check(Mid(text, n, m).size() <= m);
    const std::size_t at = InStr(text, text.substr(std::min(n, size), m), m);
    check(at == 0 || (at <= size && text.substr(at - 1).starts_with(text.substr(std::min(n, size), m))));
    return 0;
}
