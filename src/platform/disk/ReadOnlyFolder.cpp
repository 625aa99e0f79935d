#include "platform/disk/ReadOnlyFolder.h"

#include "platform/disk/PosixIo.h"
#include "platform/disk/Seam.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <vector>

#include <sys/stat.h>

namespace platform::disk {

namespace {

// A refused folder by its place on the disk where that could be looked at,
// and always by its path: a look that fails as the catalogue turns
// read-only (a folder unsearchable for a moment, a share that timed out)
// must not leave the run writable once the folder answers again.
struct Refused {
    const ReadOnlyFolder* token;
    std::string place;
    std::optional<struct stat> folder;
};

std::mutex& guard() {
    static std::mutex mutex;
    return mutex;
}

std::vector<Refused>& refused() {
    static std::vector<Refused> folders;
    return folders;
}

// The folder's path as one spelling: absolute, without "." or "..".
std::string placeOf(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    std::string place = (error ? std::filesystem::path(folder) : absolute).lexically_normal().string();
    if (place.size() > 1 && place.back() == '/') place.pop_back();
    return place;
}

std::optional<struct stat> folderAt(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return std::nullopt;
    return st;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const std::string& folder, std::string why) : why_(std::move(why)) {
    std::optional<struct stat> place;
    (void)throughSeam(Call::Look, folder, [&] {
        place = folderAt(folder);
        return place ? 0 : errno;
    });
    std::lock_guard lock(guard());
    refused().push_back({this, placeOf(folder), place});
}

ReadOnlyFolder::~ReadOnlyFolder() {
    std::lock_guard lock(guard());
    std::erase_if(refused(), [this](const Refused& r) { return r.token == this; });
}

std::optional<std::string> folderRefusedBecause(const std::string& folder) {
    std::lock_guard lock(guard());
    // A writable run asks nothing of the disk.
    if (refused().empty()) return std::nullopt;
    const std::optional<struct stat> asked = folderAt(folder);
    for (Refused& r : refused()) {
        if (!r.folder) r.folder = folderAt(r.place);
        if (r.folder && asked ? sameFile(*r.folder, *asked) : r.place == placeOf(folder)) return r.token->why();
    }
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
