#pragma once
// What the fuzz targets share: a check that stops the run with a crash the
// fuzzer records, and a work folder of the process's own for file targets.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace fuzzing {

inline void check(bool condition, const char* what = "a check failed") {
    if (condition) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

inline const std::string& workFolder() {
    static const std::string path = [] {
        std::string p = "/tmp/reelkeep-fuzz-" + std::to_string(::getpid());
        check(std::system(("mkdir -p " + p).c_str()) == 0, "cannot make the work folder");
        return p;
    }();
    return path;
}

} // namespace fuzzing
