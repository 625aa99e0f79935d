#include "platform/disk/Seam.h"

#include <utility>

namespace platform::disk {

namespace {
Seam& installed() {
    static Seam seam;
    return seam;
}
} // namespace

int seamSays(Call call, const std::string& path) {
    const Seam& seam = installed();
    return seam ? seam(call, path) : 0;
}

int throughSeam(Call call, const std::string& path, const RunCall& run) {
    if (int error = seamSays(call, path); error != 0) return error;
    return run();
}

SeamScope::SeamScope(Seam seam) : before_(std::exchange(installed(), std::move(seam))) {}

SeamScope::~SeamScope() { installed() = std::move(before_); }

} // namespace platform::disk
