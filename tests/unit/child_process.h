#pragma once
// Another copy of the program, as far as this process's state goes: a
// forked child runs the body and ends with its result.

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace unittest {

// The exit code of a child that ran `body`; -1 when none could be made or
// it did not end by itself.
inline int exitOfChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) ::_exit(body());
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

} // namespace unittest
