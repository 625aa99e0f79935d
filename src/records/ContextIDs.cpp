#include "records/ContextIDs.h"

namespace records {

std::int32_t HelpOwnerWindow = 0;

namespace {

constexpr char kSeparator = '/';

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

} // namespace

std::string HelpFilePath(const std::string& programFolder) {
    std::string_view trimmed = trimBlanks(programFolder);
    if (trimmed.empty()) return std::string(kHelpFileName);
    std::string path = programFolder;
    if (trimmed.back() != kSeparator) path += kSeparator;
    path += kHelpFileName;
    return path;
}

void InitHelpFile(platform::HelpSystem& help, std::int32_t ownerHandle,
                  const std::string& programFolder) {
    HelpOwnerWindow = ownerHandle;
    help.setHelpFile(HelpFilePath(programFolder));
}

void ShowHelp(platform::HelpSystem& help) { help.contents(); }

} // namespace records
