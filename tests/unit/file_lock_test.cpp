// The one lock helper asks what stands at a path before it opens it: a pipe
// or a device is refused unopened, as opening one acts on it (a pipe's
// writer waiting for a reader goes on, a tape rewinds).
#include "platform/disk/FileLock.h"
#include "platform/disk/Seam.h"
#include "blocked_pipe_writer.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>

namespace {

using platform::disk::FileLock;

TEST(FileLock, APipeOrADeviceIsRefusedWithoutBeingOpened) {
    unittest::TempFolder folder{"reelkeep-lock-"};
    const std::string pipe = folder.path("Movkem.Dat");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const unittest::BlockedPipeWriter writer(pipe);
    for (FileLock::Links links : {FileLock::Links::Follow, FileLock::Links::Refuse}) {
        const FileLock lock(pipe, links);
        EXPECT_FALSE(lock.held());
        EXPECT_EQ(lock.error(), platform::disk::kNotRegularFile);
    }
    EXPECT_FALSE(writer.opened()) << "the pipe was opened";

    EXPECT_EQ(FileLock("/dev/null").error(), platform::disk::kNotRegularFile);
}

// The lock goes only on the file that was looked at: one renamed over the
// name between the look and the open is not locked in its place, though the
// name still leads to it once the lock is taken.
TEST(FileLock, AFileRenamedOverThePathBeforeItsOpenIsNotLocked) {
    unittest::TempFolder folder{"reelkeep-lock-"};
    folder.write("Movkem.Dat", "looked at");
    folder.write("Copied.Dat", "renamed over it");
    const std::string path = folder.path("Movkem.Dat");
    const FileLock lock = [&] {
        const platform::disk::SeamScope seam([&](platform::disk::Call call, const std::string& at) {
            if (call == platform::disk::Call::Open && at == path) {
                EXPECT_EQ(std::rename(folder.path("Copied.Dat").c_str(), path.c_str()), 0);
            }
            return 0;
        });
        return FileLock(path);
    }();
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.error(), platform::disk::kReplacedMeanwhile);
}

} // namespace
