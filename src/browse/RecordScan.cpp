/*
 * Builds the scanner and refills its block; find calls fill whenever the next record lies past the
 * block held.
 */
#include "browse/RecordScan.h"

#include <algorithm>

namespace browse {

RecordScan::RecordScan(platform::FileTable& files, int number, std::size_t recordLength, std::int64_t first,
                       std::int64_t last)
    : files_(files), number_(number), length_(recordLength), next_(std::max<std::int64_t>(first, 1)),
      last_(last) {}

platform::FileStatus RecordScan::fill() {
    // With next_ 1000 and last_ 5000, count is 1024, so records 1000..2023 are read.
    const std::int64_t count = std::min(kBlockRecords, last_ - next_ + 1);
    blockFirst_ = next_;
    // Zeroed before the read, so a failed read leaves no block held.
    blockCount_ = 0;
    platform::FileStatus st = files_.getRecords(number_, next_, count, block_);
    if (!st) return st;
    // What lies past the end of the file reads as blank records.
    block_.resize(static_cast<std::size_t>(count) * length_, ' ');
    blockCount_ = count;
    return st;
}

} // namespace browse
