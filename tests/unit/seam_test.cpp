// The disk seam is one for the whole process, so a scope that installs one
// must hand the calls back to the seam that stood before it when it goes:
// a test's own seam inside a fixture's (FileFaults) must not end that one.
#include "platform/disk/Seam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace disk = platform::disk;

TEST(Seam, AScopeThatGoesPutsBackTheSeamBeforeIt) {
    std::vector<std::string> seen;
    const auto call = [] { return disk::seamSays(disk::Call::Write, "Movkem.Dat"); };
    {
        const disk::SeamScope outer([&](disk::Call, const std::string&) {
            seen.push_back("outer");
            return 0;
        });
        {
            const disk::SeamScope inner([&](disk::Call, const std::string&) {
                seen.push_back("inner");
                return 0;
            });
            call();
        }
        call();
    }
    call();
    EXPECT_EQ(seen, (std::vector<std::string>{"inner", "outer"}));
}

} // namespace
