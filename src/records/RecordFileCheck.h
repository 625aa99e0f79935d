#pragma once
// What start-up makes of the record file before anything can be written to
// it: how many records it holds, and whether it looks like a catalogue at
// all. A file that does not opens read-only, so that Save cannot write one
// film over the bytes of another.

#include <cstdint>
#include <string>
#include <string_view>

namespace records {

// Far more films than any collection holds; a longer file is damaged or
// sparse, and its count would mislead New.
inline constexpr std::int64_t kMaxRecords = 10'000'000;

struct RecordFileShape {
    // Records the file holds; a cut last record counts as one, read padded
    // with blanks, so that no New lands on its remains.
    std::int64_t records = 0;
    // Why the file opens read-only, for the person; empty when it is sound.
    std::string problem;
};

// `length` is the file's length in bytes, `firstRecord` its first record as
// read (blank-padded when the file is shorter). The file is sound when its
// length is a whole number of records, at most kMaxRecords, and its first
// record ends in CR LF (or is all blanks, a slot left free when the file
// grew past it).
RecordFileShape CheckRecordFile(std::int64_t length, std::string_view firstRecord);

} // namespace records
