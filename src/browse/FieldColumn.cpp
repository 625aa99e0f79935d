/*
 * Fills the column in passes of at most kPassRecords records, copying each record's field into its
 * own width-wide slot; column_ and records_ change only once every pass has succeeded, so a failed
 * build leaves them as they were.
 */
#include "browse/FieldColumn.h"

#include <algorithm>

namespace browse {

bool FieldColumn::build(platform::FileTable& files, int number, std::size_t recordLength, std::int64_t records) {
    if (records < 1 || records > kMaxRecords || offset_ + width_ > recordLength) return false;
    std::string column(static_cast<std::size_t>(records) * width_, ' ');
    std::string block;
    for (std::int64_t first = 1; first <= records; first += kPassRecords) {
        const std::int64_t count = std::min(kPassRecords, records - first + 1);
        if (!files.getRecords(number, first, count, block)) return false;
        // What the file holds of each field; the rest stays blank.
        char* out = column.data() + static_cast<std::size_t>(first - 1) * width_;
        // Record i's field starts at offset_ + i * recordLength in the block; a block shorter than
        // count records stops the copy early, and those slots stay blank.
        for (std::size_t i = 0, at = offset_; i < static_cast<std::size_t>(count) && at < block.size();
             ++i, at += recordLength)
            block.copy(out + i * width_, width_, at);
    }
    column_ = std::move(column);
    records_ = records;
    return true;
}

} // namespace browse
