#pragma once
// One field of every record of the record file, read in one sequential
// pass. A walk in title order tests the genre of records spread all over
// the file: one read per record costs far more than reading the whole file
// once, as soon as the walk tests more than a small part of it. The column
// holds the field's width per record and is never built for a file of more
// than kMaxRecords records, so what it holds stays bounded whatever the
// file's size; a pass reads through one buffer of kPassRecords records.

#include "platform/files/FileTable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace browse {

class FieldColumn {
public:
    static constexpr std::int64_t kMaxRecords = 16'000'000;
    static constexpr std::int64_t kPassRecords = 1024;

    // The field of `width` bytes at `offset` in each record.
    FieldColumn(std::size_t offset, std::size_t width) : offset_(offset), width_(width) {}

    // Reads the field of records 1..records of the random file `number`,
    // whose records are `recordLength` bytes; records the file no longer
    // holds whole read as blanks. False, and nothing held, when the file
    // has more than kMaxRecords records or a read fails.
    bool build(platform::FileTable& files, int number, std::size_t recordLength, std::int64_t records);

    bool built() const { return records_ > 0; }
    // The field of record `number` (1..records), once built.
    std::string_view of(std::int64_t number) const {
        return std::string_view(column_).substr(static_cast<std::size_t>(number - 1) * width_, width_);
    }
    std::size_t bytesHeld() const { return column_.capacity(); }

private:
    std::size_t offset_;
    std::size_t width_;
    std::int64_t records_ = 0;
    std::string column_;
};

} // namespace browse
