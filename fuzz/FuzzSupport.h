#pragma once
// What the fuzz targets share: a check that stops the run with a crash the
// fuzzer records, and a work folder of the process's own for file targets.
//
// The work folder goes when the process ends in a way it can see: the
// normal exit after -max_total_time or -runs (the folder's owner is a
// static, destroyed at exit) and a failed check (removed before the
// abort). A sanitizer report or a signal ends the process without running
// any of its code; for those the folder lies under TMPDIR, which
// tools/fuzz.sh points into a folder of its own that it removes.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzzing {

namespace detail {

class WorkFolder {
public:
    WorkFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "reelkeep-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "cannot make the work folder %s\n", pattern.c_str());
            std::abort();
        }
        path_ = pattern;
    }
    ~WorkFolder() { remove(); }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::string& path() const { return path_; }
    void remove() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }

private:
    std::string path_;
};

// Made on first use only: the targets that write no file make no folder.
inline WorkFolder*& madeFolder() {
    static WorkFolder* made = nullptr;
    return made;
}

} // namespace detail

inline const std::string& workFolder() {
    static detail::WorkFolder folder;
    detail::madeFolder() = &folder;
    return folder.path();
}

inline void check(bool condition, const char* what = "a check failed") {
    if (condition) return;
    std::fprintf(stderr, "%s\n", what);
    if (detail::madeFolder() != nullptr) detail::madeFolder()->remove();
    std::abort();
}

} // namespace fuzzing
