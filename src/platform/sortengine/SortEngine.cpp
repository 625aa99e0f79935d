#include "platform/sortengine/SortEngine.h"

#include "platform/disk/PosixIo.h"
#include "platform/disk/ReadOnlyFolder.h"
#include "platform/disk/Replacement.h"
#include "platform/disk/Seam.h"

#include "platform/sortengine/RecordSorter.h"
#include "platform/sortengine/SortStatement.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The input is read in blocks of whole records and only the kept parts of
// each record stay in memory, so a large catalogue costs its keys, not its
// records.

namespace sortengine {

namespace {

// Small enough that a block is still in cache when its records are offered.
constexpr std::size_t kReadBytes = 256 << 10;

struct Failure {
    ReturnCode rc;
    std::string message;
};

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

Failure osFailure(ReturnCode rc, const char* verb, const std::string& path, int error) {
    return {rc, std::string(verb) + " " + quoted(path) + ": " + platform::disk::failureText(path, error)};
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Offers every record of the input, in order; a short last record is read
// with blanks after its end, as the record file reads it.
void readRecords(const std::string& path, const SortStatement& statement, RecordSorter& sorter) {
    if (int error = platform::disk::seamSays(platform::disk::Call::Read, path); error != 0)
        throw osFailure(ReturnCode::InputUnreadable, "Cannot read", path, error);
    Descriptor in(platform::disk::openRegular(path, O_RDONLY));
    if (in.get() < 0) throw osFailure(ReturnCode::InputUnreadable, "Cannot open", path, errno);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) throw osFailure(ReturnCode::InputUnreadable, "Cannot read", path, errno);
    ::posix_fadvise(in.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    const std::size_t length = statement.recordLength;
    sorter.reserve(static_cast<std::uint64_t>(st.st_size) / length + 1);
    std::string block(std::max<std::size_t>(1, kReadBytes / length) * length, ' ');
    std::uint64_t number = 0;
    std::size_t filled = 0; // bytes of block holding data not yet offered
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(in.get(), block.data() + filled, block.size() - filled, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw osFailure(ReturnCode::InputUnreadable, "Cannot read", path, errno);
        if (got == 0) break;
        offset += got;
        filled += static_cast<std::size_t>(got);
        const std::size_t whole = filled / length * length;
        for (std::size_t at = 0; at < whole; at += length)
            if (!sorter.offer(block.data() + at, ++number))
                throw Failure{ReturnCode::RecordNumberTooWide,
                              "Record " + std::to_string(number) + " of " + quoted(path) +
                                  " has a number longer than the 7 digits of its output field"};
        std::memmove(block.data(), block.data() + whole, filled - whole);
        filled -= whole;
    }
    if (filled > 0) {
        std::fill(block.begin() + static_cast<std::ptrdiff_t>(filled), block.begin() + static_cast<std::ptrdiff_t>(length), ' ');
        if (!sorter.offer(block.data(), ++number))
            throw Failure{ReturnCode::RecordNumberTooWide,
                          "Record " + std::to_string(number) + " of " + quoted(path) +
                              " has a number longer than the 7 digits of its output field"};
    }
}

void writeLines(platform::disk::Replacement& out, const std::string& path, const RecordSorter& sorter) {
    off_t offset = 0;
    int error = 0;
    const bool written = sorter.write([&](std::string_view block) {
        error = out.write(block, offset);
        offset += static_cast<off_t>(block.size());
        return error == 0;
    });
    if (!written) throw osFailure(ReturnCode::OutputUnwritable, "Cannot write", path, error);
}

SortOutcome sortFiles(const std::string& inputPath, const std::string& outputPath, std::string_view statementText) {
    const ParsedStatement parsed = ParseSortStatement(statementText);
    if (!parsed.statement) throw Failure{parsed.rc, "The sort statement cannot be read: " + parsed.error};

    platform::disk::Replacement out(outputPath);
    if (out.error()) throw osFailure(ReturnCode::OutputUnwritable, "Cannot write", outputPath, out.error());

    try {
        RecordSorter sorter(*parsed.statement);
        readRecords(inputPath, *parsed.statement, sorter);
        sorter.sort();
        writeLines(out, outputPath, sorter);
        if (int error = out.commit(); error != 0)
            throw osFailure(ReturnCode::OutputUnwritable, "Cannot write", outputPath, error);
        return {static_cast<std::int32_t>(sorter.count()), ReturnCode::Ok, {}};
    } catch (const std::bad_alloc&) {
        throw Failure{ReturnCode::OutOfMemory, "Not enough memory to sort " + quoted(inputPath)};
    }
}

// After a failure no line of an earlier sort may pass for this one's: an
// empty file takes the output's place, the way every output is written (a
// link there is replaced, its target left alone). An empty file needs no
// room for its data, so even a full disk mostly allows it; a pipe or a
// device in its place is left alone. The failure already told is the one
// that counts: should this fail too, the count of "0" that the run writes
// after any failure keeps the old lines from counting as sorted.
void emptyOutput(const std::string& outputPath) {
    platform::disk::Replacement out(outputPath);
    (void)out.commit();
}

} // namespace

SortOutcome s_1mains(const std::string& inputPath, const std::string& outputPath, std::string_view statement,
                     std::int32_t& count, std::int32_t& rc) {
    SortOutcome outcome;
    // Writing the output would destroy the records still to be read, and
    // emptying it after a failure would destroy them all.
    if (platform::disk::sameFile(inputPath, outputPath)) {
        outcome = {0, ReturnCode::OutputUnwritable, "The output " + quoted(outputPath) + " is the input itself"};
        count = 0;
        rc = code(outcome.rc);
        return outcome;
    }
    try {
        outcome = sortFiles(inputPath, outputPath, statement);
    } catch (const Failure& f) {
        emptyOutput(outputPath);
        outcome = {0, f.rc, f.message};
    }
    count = outcome.count;
    rc = code(outcome.rc);
    return outcome;
}

} // namespace sortengine
