#pragma once
// A writer blocked in its open of a pipe until someone opens the pipe to
// read: still blocked after a command, it shows that the command never
// opened the pipe (even a non-blocking open for reading lets it go on,
// into a pipe nobody then reads).

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace unittest {

class BlockedPipeWriter {
public:
    // `pipe` is a pipe (mkfifo) that nobody has open.
    explicit BlockedPipeWriter(const std::string& pipe)
        // A handle on the pipe itself that opens it for nothing, so that the
        // writer is let go at the end whatever the name then leads to.
        : handle_(::open(pipe.c_str(), O_PATH | O_CLOEXEC)), writer_([this, pipe] {
              const int fd = ::open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
              opened_ = true;
              if (fd >= 0) ::close(fd);
          }) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the writer in its open
    }
    ~BlockedPipeWriter() {
        const std::string self = "/proc/self/fd/" + std::to_string(handle_);
        const int reader = ::open(self.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_.join();
        if (reader >= 0) ::close(reader);
        if (handle_ >= 0) ::close(handle_);
    }
    BlockedPipeWriter(const BlockedPipeWriter&) = delete;
    BlockedPipeWriter& operator=(const BlockedPipeWriter&) = delete;

    // Whether the writer got past its open, given a moment to.
    bool opened() const {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return opened_;
    }

private:
    int handle_;
    std::atomic<bool> opened_ = false;
    std::thread writer_;
};

} // namespace unittest
