/*
 * Holds the process's one seam and after-call in function-local statics, both empty until a
 * SeamScope installs them; throughSeam runs a call only when the seam answers 0 and tells the
 * after-call either way.
 */
#include "platform/disk/Seam.h"

#include <utility>

namespace platform::disk {

namespace {
Seam& installed() {
    static Seam seam;
    return seam;
}
AfterCall& installedAfter() {
    static AfterCall after;
    return after;
}
} // namespace

int seamSays(Call call, const std::string& path) {
    const Seam& seam = installed();
    return seam ? seam(call, path) : 0;
}

int throughSeam(Call call, const std::string& path, const RunCall& run) {
    int error = seamSays(call, path);
    if (error == 0) error = run();
    if (const AfterCall& after = installedAfter()) after(call, path);
    return error;
}

// std::exchange keeps the pair that stood before, so nested scopes restore each other's in reverse
// order.
SeamScope::SeamScope(Seam seam, AfterCall after)
    : before_(std::exchange(installed(), std::move(seam))),
      afterBefore_(std::exchange(installedAfter(), std::move(after))) {}

SeamScope::~SeamScope() {
    installed() = std::move(before_);
    installedAfter() = std::move(afterBefore_);
}

} // namespace platform::disk
