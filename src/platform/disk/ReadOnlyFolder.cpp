#include "platform/disk/ReadOnlyFolder.h"

#include "platform/disk/PosixIo.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include <sys/stat.h>

namespace platform::disk {

namespace {

struct Refused {
    const ReadOnlyFolder* token;
    struct stat folder;
};

std::mutex& guard() {
    static std::mutex mutex;
    return mutex;
}

std::vector<Refused>& refused() {
    static std::vector<Refused> folders;
    return folders;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const std::string& folder, std::string why) : why_(std::move(why)) {
    struct stat st {};
    // A folder that is not there holds nothing to refuse.
    if (::stat(folder.c_str(), &st) != 0) return;
    std::lock_guard lock(guard());
    refused().push_back({this, st});
}

ReadOnlyFolder::~ReadOnlyFolder() {
    std::lock_guard lock(guard());
    std::erase_if(refused(), [this](const Refused& r) { return r.token == this; });
}

std::optional<std::string> folderRefusedBecause(const std::string& folder) {
    std::lock_guard lock(guard());
    // A writable run asks nothing of the disk.
    if (refused().empty()) return std::nullopt;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return std::nullopt;
    for (const Refused& r : refused())
        if (sameFile(r.folder, st)) return r.token->why();
    return std::nullopt;
}

std::optional<std::string> writeRefusedBecause(const std::string& path) {
    return folderRefusedBecause(folderOf(path));
}

std::string readOnlyWords(const std::optional<std::string>& why, Starts starts) {
    std::string words = starts == Starts::Sentence ? "The" : "the";
    words += " catalogue is open read-only";
    if (why) words += ", because " + *why;
    return words;
}

std::string failureText(const std::string& path, int error) {
    if (error == kCatalogueReadOnly) return readOnlyWords(writeRefusedBecause(path));
    return errorText(error);
}

} // namespace platform::disk
