// The kill tests count a child as killed part way only when the SIGKILL
// they sent ended it: a job that aborts or fails on its own fails them.
#include "kill_part_way.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

TEST(KillPartWay, OnlyTheKillItSentCountsAsAKill) {
    std::mt19937 random(1);
    // Long enough that a job that fails at once has failed before the kill.
    const auto took = std::chrono::microseconds(100000);
    EXPECT_EQ(unittest::killPartWay([] { ::pause(); }, took, random), 1);
    EXPECT_GE(unittest::killPartWay([] {}, took, random), 0);
    const auto aborts = [] {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::abort();
    };
    EXPECT_EQ(unittest::killPartWay(aborts, took, random), -1);
    EXPECT_EQ(unittest::killPartWay([] { std::raise(SIGTERM); }, took, random), -1);
    EXPECT_EQ(unittest::killPartWay([] { ::_exit(3); }, took, random), -1);
}
