#include "records/RecordFileCheck.h"

#include "records/CatalogRecord.h"

namespace records {

RecordFileShape CheckRecordFile(std::int64_t length, std::string_view firstRecord) {
    constexpr auto kLength = static_cast<std::int64_t>(kRecordLength);
    RecordFileShape shape;
    if (length <= 0) return shape;
    shape.records = length / kLength + (length % kLength != 0);

    if (shape.records > kMaxRecords) {
        shape.problem = "it would hold " + std::to_string(shape.records) + " records, more than the " +
                        std::to_string(kMaxRecords) + " a catalogue can hold, so it is damaged or not a catalogue";
    } else if (length >= kLength && firstRecord.substr(kRecordLength - 2, 2) != "\r\n" &&
               firstRecord.find_first_not_of(' ') != std::string_view::npos) {
        // A copy made in text mode loses the CR of every record, so each
        // record after the first starts one byte further on. (A record of
        // blanks alone is a free slot the file grew by, and sound.)
        shape.problem = "its first record does not end in CR LF, as when the file was copied as text, "
                        "so its records would be read shifted";
    } else if (length % kLength != 0) {
        shape.problem = "its length (" + std::to_string(length) + " bytes) is no whole number of " +
                        std::to_string(kLength) + "-byte records, so its last record is cut short";
    }
    return shape;
}

} // namespace records
