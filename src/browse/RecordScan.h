#pragma once
// Reads a run of records of an open record file in large blocks and hands
// each one, in place, to a test: a search over the whole catalogue then
// costs a few reads instead of one call per record, and no record is copied
// until one is found.

#include "platform/files/FileTable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace browse {

class RecordScan {
public:
    // Records first..last (1-based, inclusive) of file `number`, whose
    // records are `recordLength` bytes. Records past the end of the file
    // read as blanks.
    RecordScan(platform::FileTable& files, int number, std::size_t recordLength, std::int64_t first,
               std::int64_t last);

    // The number of the first record from the current one on for which
    // test(record bytes) holds, or last + 1 when none does; the scan then
    // stands on the record after it. Throws nothing: a failed read is
    // returned in `status` with the number of the record it stopped at.
    template <class Test> std::int64_t find(Test&& test, platform::FileStatus& status);

    // The bytes of the record `find` returned last.
    std::string_view record() const { return found_; }

    // Records per read.
    static constexpr std::int64_t kBlockRecords = 1024;

private:
    platform::FileStatus fill();

    platform::FileTable& files_;
    int number_;
    std::size_t length_;
    std::int64_t next_; // the record the next test gets
    std::int64_t last_;
    std::string block_;
    std::int64_t blockFirst_ = 0; // record number of block_'s first record
    std::int64_t blockCount_ = 0;
    std::string_view found_;
};

template <class Test> std::int64_t RecordScan::find(Test&& test, platform::FileStatus& status) {
    status = platform::FileStatus::success();
    for (; next_ <= last_; ++next_) {
        if (next_ >= blockFirst_ + blockCount_) {
            status = fill();
            if (!status) return next_;
        }
        const std::string_view bytes(block_.data() + (next_ - blockFirst_) * length_, length_);
        if (test(bytes)) {
            found_ = bytes;
            return next_++;
        }
    }
    return last_ + 1;
}

} // namespace browse
