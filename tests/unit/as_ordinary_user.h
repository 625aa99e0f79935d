#pragma once
// Permissions stop an ordinary user, never root, and the suite may run as
// either: what needs a refusal runs in a child process, which becomes nobody
// when the suite runs as root. The child cannot fail the test itself, so it
// says what went wrong in words, and the parent checks that they are none.

#include <functional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace unittest {

inline constexpr uid_t kNobody = 65534;

// Runs `check` in a child process as a user whom permissions stop; returns
// what it found wrong (empty when nothing), or why it could not run.
inline std::string asOrdinaryUser(const std::function<std::string()>& check) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe to the child";
    const pid_t child = ::fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string found;
        // Root's own groups would let nobody into root's files: they go first.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            found = "cannot run as another user";
        else found = check();
        for (std::size_t at = 0; at < found.size();) {
            const ssize_t wrote = ::write(pipeEnds[1], found.data() + at, found.size() - at);
            if (wrote <= 0) break;
            at += static_cast<std::size_t>(wrote);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string found;
    char chunk[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) found.append(chunk, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) found += "\nthe child process did not end normally";
    return found;
}

} // namespace unittest
