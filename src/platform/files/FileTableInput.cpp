// The numbered files opened for input: line by line, or the first item of
// a one-line file.
#include "platform/files/FileTable.h"

#include "platform/disk/PosixIo.h"
#include "platform/files/FileTableSlot.h"

#include <cerrno>
#include <memory>
#include <string_view>

#include <fcntl.h>

namespace platform {

using namespace filewords;
using namespace filetable;
using disk::openRegular;
using disk::readAt;

namespace {

// The first item of a line as Input # gives it: leading and trailing blanks
// dropped, ended by a comma; a quoted item runs to its closing quote (or the
// line end) and may hold commas.
std::string firstItemOf(std::string_view line) {
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start);
    if (line.front() == '"') {
        line.remove_prefix(1);
        return std::string(line.substr(0, line.find('"')));
    }
    std::string_view item = line.substr(0, line.find(','));
    std::size_t last = item.find_last_not_of(' ');
    return std::string(item.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

} // namespace

FileStatus FileTable::openInput(int number, const std::string& name) {
    if (FileStatus free = checkFreeNumber(number, isOpen(number), name); !free) return free;
    if (int error = seamReadError(pathOf(name)); error != 0) return osFailure("Cannot read", name, error);
    int fd = openRegular(pathOf(name), O_RDONLY);
    if (fd < 0) return osFailure("Cannot open", name, errno);
    auto s = std::make_unique<Slot>();
    s->mode = Mode::Input;
    s->fd = fd;
    s->name = name;
    slots_[number] = std::move(s);
    return FileStatus::success();
}

FileStatus FileTable::lineInput(int number, std::string& line) {
    Slot* s = slot(number);
    if (!s) return notOpen(number);
    if (s->mode != Mode::Input) return ownFailure("Cannot read", s->name, "Bad file mode", EBADF);
    if (int error = seamReadError(pathOf(s->name)); error != 0) return osFailure("Cannot read", s->name, error);

    // A line ends at LF, CR LF or a lone CR; the end of the file ends the
    // last line too.
    std::string text;
    std::int64_t pos = s->inputPos;
    char chunk[512];
    bool ended = false, readAny = false;
    while (!ended) {
        ssize_t got = readAt(s->fd, chunk, sizeof chunk, pos);
        if (got < 0) return osFailure("Cannot read", s->name, errno);
        if (got == 0) break;
        readAny = true;
        for (ssize_t k = 0; k < got; ++k) {
            char c = chunk[k];
            if (c != '\r' && c != '\n') {
                text += c;
                continue;
            }
            pos += k + 1;
            if (c == '\r') {
                char next = 0;
                if (k + 1 < got)
                    next = chunk[k + 1];
                else if (readAt(s->fd, &next, 1, pos) != 1)
                    next = 0;
                if (next == '\n') ++pos;
            }
            ended = true;
            break;
        }
        if (!ended) pos += got;
    }
    if (!readAny)
        return ownFailure("Cannot read", s->name, "Input past end of file", 0);
    s->inputPos = pos;
    line = std::move(text);
    return FileStatus::success();
}

FileStatus FileTable::inputItem(int number, std::string& item) {
    std::string line;
    if (FileStatus read = lineInput(number, line); !read) return read;
    item = firstItemOf(line);
    return FileStatus::success();
}

FileStatus FileTable::readFirstItem(int number, const std::string& name, std::string& item) {
    if (FileStatus opened = openInput(number, name); !opened) return opened;
    std::string head(static_cast<std::size_t>(kOneLineLimit), '\0');
    const ssize_t got = readAt(slot(number)->fd, head.data(), head.size(), 0);
    const int error = errno;
    close(number);
    if (got < 0) return osFailure("Cannot read", name, error);
    if (got == 0) return ownFailure("Cannot read", name, "Input past end of file", 0);
    head.resize(static_cast<std::size_t>(got));
    item = firstItemOf(std::string_view(head).substr(0, head.find_first_of("\r\n")));
    return FileStatus::success();
}

} // namespace platform
