/*
 * Builds the help file's path from the program folder and sets it at start-up; ShowHelp opens
 * whatever file was last set.
 */
#include "records/ContextIDs.h"

#include "platform/text/VbText.h"

namespace records {

std::int32_t HelpOwnerWindow = 0;

namespace {

constexpr char kSeparator = '/';

} // namespace

std::string HelpFilePath(const std::string& programFolder) {
    const std::string trimmed = platform::Trim(programFolder);
    if (trimmed.empty()) return std::string(kHelpFileName);
    // Trimming only decides the blank case and the separator test; the folder is kept untrimmed,
    // so "/prog " gives "/prog /Reelkeep4.HLP".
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
