#include "records/TitleArticles.h"

#include "platform/text/VbText.h"

#include <array>

namespace records {

namespace {
struct Article {
    std::string_view prefix, suffix;
};
constexpr std::array<Article, 5> kArticles{{
    {"The ", ", The"}, {"An ", ", An"}, {"A ", ", A"}, {"THE ", ", THE"}, {"AN ", ", AN"},
}};
constexpr std::size_t kTitleWidth = 40;
} // namespace

std::string MoveLeadingArticle(std::string_view typedTitle) {
    const std::string field = platform::PadTo(typedTitle, kTitleWidth);
    for (const auto& a : kArticles) {
        if (!field.starts_with(a.prefix)) continue;
        // The rest comes from the typed text, so trailing blanks typed after
        // the title stay before the comma.
        std::string rest = typedTitle.size() > a.prefix.size() ? std::string(typedTitle.substr(a.prefix.size())) : "";
        return platform::PadTo(rest + std::string(a.suffix), kTitleWidth);
    }
    return field;
}

} // namespace records
