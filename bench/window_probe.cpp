// reelkeep-window-probe [FOLDER] [WRITES]
//
// How long a Save leaves open the window in which a write from outside of
// the same length could pass for the program's own. A Save looks at the
// held file (fstat) before it writes the record and again after, and takes
// what the second look finds as what its own write left: a change from
// outside that lands between the two looks, and keeps the length, is taken
// for the program's own. Over a generated catalogue of 100,000 records it
// writes one record WRITES times (1,000) in each of two orders, in turn:
//   look, write, flush, look: the second look after fdatasync, so the
//   window holds the flush;
//   look, write, look, flush: the second look right after pwrite, the
//   flush after the window.
// Each window runs from the return of the first fstat to the return of the
// second. Prints the median and the 99th percentile of each in
// microseconds, with the folder and its file system. The file goes into a
// folder of its own under FOLDER (/var/tmp, the machine's disk, unless
// given; /dev/shm is memory), removed at the end.
#include "BenchSupport.h"

#include "records/CatalogRecord.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kRecords = 100000;

// The file system's name from its magic number; ext2, ext3 and ext4 share one.
std::string fileSystemOf(const fs::path& folder) {
    struct statfs st {};
    if (::statfs(folder.c_str(), &st) != 0) bench::fail("statfs of " + folder.string(), bench::errorText(errno));
    struct Named {
        std::uint32_t magic;
        const char* name;
    };
    static constexpr Named kNames[] = {
        {EXT4_SUPER_MAGIC, "ext4 (or ext2/ext3)"}, {TMPFS_MAGIC, "tmpfs"}, {OVERLAYFS_SUPER_MAGIC, "overlay"},
        {BTRFS_SUPER_MAGIC, "btrfs"}, {XFS_SUPER_MAGIC, "xfs"}, {NFS_SUPER_MAGIC, "nfs"},
        {FUSE_SUPER_MAGIC, "fuse"}, {MSDOS_SUPER_MAGIC, "vfat"},
    };
    const auto magic = static_cast<std::uint32_t>(st.f_type);
    for (const Named& n : kNames)
        if (n.magic == magic) return n.name;
    char unknown[48];
    std::snprintf(unknown, sizeof unknown, "unknown (f_type 0x%x)", magic);
    return unknown;
}

// The p-th percentile (0-100) of the timings, nearest rank.
double percentile(std::vector<double> us, int p) {
    std::sort(us.begin(), us.end());
    const std::size_t rank = (us.size() * static_cast<std::size_t>(p) + 99) / 100;
    return us[std::max<std::size_t>(rank, 1) - 1];
}

class HeldRecordFile {
public:
    explicit HeldRecordFile(const fs::path& file) : file_(file), fd_(::open(file.c_str(), O_RDWR)) {
        if (fd_ < 0) bench::fail("opening " + file.string(), bench::errorText(errno));
        record_.setField("Title", "Window, The");
    }
    ~HeldRecordFile() { ::close(fd_); }
    HeldRecordFile(const HeldRecordFile&) = delete;
    HeldRecordFile& operator=(const HeldRecordFile&) = delete;

    // One write of the middle record, its window in microseconds: the
    // flush inside the window or after it.
    double window(bool flushInside) {
        look("the look before the write");
        const auto opened = bench::Clock::now();
        write();
        if (flushInside) flush();
        look("the look after the write");
        const auto closed = bench::Clock::now();
        if (!flushInside) flush();
        return std::chrono::duration<double, std::micro>(closed - opened).count();
    }

private:
    void look(const char* step) {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) bench::fail(step, bench::errorText(errno));
    }
    void write() {
        const std::string& bytes = record_.bytes();
        const off_t at = (kRecords / 2) * static_cast<off_t>(records::kRecordLength);
        const ssize_t wrote = ::pwrite(fd_, bytes.data(), bytes.size(), at);
        if (wrote < 0) bench::fail("pwrite of " + file_.string(), bench::errorText(errno));
        if (wrote != static_cast<ssize_t>(bytes.size())) bench::fail("pwrite of " + file_.string(), "a short write");
    }
    void flush() {
        if (::fdatasync(fd_) != 0) bench::fail("fdatasync of " + file_.string(), bench::errorText(errno));
    }

    fs::path file_;
    int fd_;
    records::CatalogRecord record_;
};

} // namespace

int main(int argc, char** argv) {
    const fs::path parent = argc > 1 ? fs::path(argv[1]) : fs::path("/var/tmp");
    const int writes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    const bench::CatalogueFolder folder("reelkeep-window-probe", kRecords, parent);
    std::vector<double> flushInside, flushAfter;
    {
        HeldRecordFile file(folder.catalogue());
        // The two in turn, so that whatever else the machine does weighs on both alike.
        for (int i = 0; i < writes; ++i) {
            flushInside.push_back(file.window(true));
            flushAfter.push_back(file.window(false));
        }
    }
    std::printf("The window of a Save: %d writes of one %zu-byte record each way in a file of %lld records\n",
                writes, records::kRecordLength, static_cast<long long>(kRecords));
    std::printf("  in %s, on %s\n", folder.path().c_str(), fileSystemOf(folder.path()).c_str());
    auto print = [](const char* order, const std::vector<double>& us) {
        std::printf("  %-40s median %9.1f us   99%% %9.1f us\n", order, percentile(us, 50), percentile(us, 99));
    };
    print("look, write, flush, look (flush inside):", flushInside);
    print("look, write, look, flush (as Save does):", flushAfter);
    return 0;
}
