#pragma once
// A catalogue opened read-only writes nothing into its folder. The refusal
// lives here, in the disk layer that every writer of the process passes
// (the write primitive, the record file, the sort engine, the PDF spooler
// in its module), so that each meets it and takes its reason from it.

#include "platform/disk/OwnErrors.h"

#include <optional>
#include <string>

namespace platform::disk {

// While it lives, every write of a file that lies in `folder` itself is
// refused with kCatalogueReadOnly because of `why` (words that follow
// "because": "another copy of the program has it open"), and nothing there
// is made, removed or swept. The folder is known by its place on the disk,
// whatever the spelling of a path into it; one that could not be looked at
// as it was refused is known by its path until it can be.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(const std::string& folder, std::string why);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    const std::string& why() const { return why_; }

private:
    std::string why_;
};

// Why a write of the file `path` is refused (the words after "because"),
// or none while its folder may be written.
std::optional<std::string> writeRefusedBecause(const std::string& path);
// The same for a file of `folder`.
std::optional<std::string> folderRefusedBecause(const std::string& folder);
// The words of every refusal: "the catalogue is open read-only", and with a
// reason ", because " and the reason; with a capital where they start a
// sentence.
enum class Starts { MidSentence, Sentence };
std::string readOnlyWords(const std::optional<std::string>& why = std::nullopt, Starts starts = Starts::MidSentence);
// What a failure's errno says, in the words of a sentence's middle: for a
// refused write, readOnlyWords with the reason of `path`'s folder;
// otherwise errorText.
std::string failureText(const std::string& path, int error);

} // namespace platform::disk
