// A catalogue file that can be read but not written: the window still
// starts, shows record 1, says at once that nothing can be saved, and a Save
// says so again and changes nothing on disk.
#include "main_window_fixture.h"

#include "platform/forms/TextBox.h"
#include "platform/text/VbText.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A program being run cannot be opened for writing, not even by root, so a
// copy of one, kept running, stands for a file the user may not write.
class RunningCopy {
public:
    explicit RunningCopy(const std::filesystem::path& at) {
        std::filesystem::copy_file("/bin/sleep", at);
        std::filesystem::permissions(at, std::filesystem::perms::owner_all);
        std::string path = at.string();
        char arg[] = "30";
        char* argv[] = {path.data(), arg, nullptr};
        if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, environ) != 0) pid_ = -1;
    }
    ~RunningCopy() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    bool running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

} // namespace

using ReadOnlyRecordFile = MainWindowTest;

TEST_F(ReadOnlyRecordFile, StartsShowsWhatItCanAndSavesNothing) {
    const auto file = folder_.path() / "Movkem.Dat";
    RunningCopy busy(file);
    if (!busy.running()) GTEST_SKIP() << "cannot run a program from the temporary folder";
    const std::string before = readAll(file);

    dialogs.queueMsg(platform::MsgResult::Ok);
    start();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_NE(dialogs.shown().front().text.find("can be read but not written"), std::string::npos)
        << dialogs.shown().front().text;
    EXPECT_EQ(main().control("txtTitle").text(), platform::Trim(before.substr(0, 40)));

    dialogs.queueMsg(platform::MsgResult::Ok);
    app().userClick(main().control("cmdEdit"));
    app().userClick(main().control("cmdSave"));
    EXPECT_NE(dialogs.shown().back().text.find("could not be saved"), std::string::npos);
    EXPECT_FALSE(main().control("lblSave").visible());
    EXPECT_EQ(var("EditMode"), "1");
    EXPECT_EQ(readAll(file), before);
}
