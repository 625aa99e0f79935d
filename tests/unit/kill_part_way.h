#pragma once
// Kills a job part way, as a crash or a power cut would: the job runs in a
// child process that gets SIGKILL after a random wait.

#include <chrono>
#include <functional>
#include <random>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace unittest {

// Runs `job` in a forked child and kills it after a wait of up to one and a
// half times `took` (what the whole job takes); returns whether the kill
// came before the job had ended: 1 when the child died of the SIGKILL sent,
// 0 when it had ended well before it. -1 when no child could be made or it
// ended otherwise (an abort, another signal, a failing exit): the job broke.
inline int killPartWay(const std::function<void()>& job, std::chrono::microseconds took, std::mt19937& random) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        job();
        ::_exit(0);
    }
    ::usleep(static_cast<useconds_t>(random() % (took.count() * 3 / 2 + 1)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? 1 : -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : -1;
}

} // namespace unittest
