#pragma once

#include <string>
#include <string_view>

namespace records {

// The Title field as WriteRecord stores a typed title: a leading "The ",
// "An ", "A ", "THE " or "AN " (compared on the blank-padded field, case
// included; one at most) moves behind the rest as ", The" etc., and the
// result is cut or padded to the field's 40 characters.
std::string MoveLeadingArticle(std::string_view typedTitle);

} // namespace records
