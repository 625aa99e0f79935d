// The record file on arbitrary bytes, read as start-up and the record
// commands read it: the count covers every byte (a cut last record counts),
// a file that is not a sound catalogue says why, and every record reads as
// exactly one record's bytes, the ones at its place in the file.
#include "FuzzSupport.h"
#include "platform/files/FileTable.h"
#include "records/CatalogRecord.h"
#include "records/RecordFileCheck.h"

#include <algorithm>
#include <fstream>
#include <string>


using fuzzing::check;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    constexpr std::size_t kLength = records::kRecordLength;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(fuzzing::workFolder() + "/" + records::kRecordFile, std::ios::binary | std::ios::trunc) << bytes;

    platform::FileTable files(fuzzing::workFolder());
    check(files.openRandom(1, records::kRecordFile, static_cast<int>(kLength)).ok);
    check(files.lof(1) == static_cast<std::int64_t>(size));
    std::string first;
    check(files.get(1, 1, first).ok);
    const records::RecordFileShape shape = records::CheckRecordFile(files.lof(1), first);

    check(static_cast<std::size_t>(shape.records) * kLength >= size);
    check(shape.records == 0 || static_cast<std::size_t>(shape.records - 1) * kLength < size);
    const bool sound = size % kLength == 0 && static_cast<std::int64_t>(size / kLength) <= records::kMaxRecords &&
                       (size == 0 || bytes.compare(kLength - 2, 2, "\r\n") == 0 ||
                        bytes.find_first_not_of(' ') >= kLength);
    check(shape.problem.empty() == sound);

    for (std::int64_t n = 1; n <= shape.records + 1; ++n) {
        std::string record;
        check(files.get(1, n, record).ok);
        check(record.size() == kLength);
        const std::size_t at = static_cast<std::size_t>(n - 1) * kLength;
        const std::string expected = at < size ? bytes.substr(at, kLength) : std::string();
        check(record.compare(0, expected.size(), expected) == 0);
        check(record.find_first_not_of(' ', expected.size()) == std::string::npos);
        const records::CatalogRecord parsed(record);
        check(parsed.field("Title").size() == 40);
    }
    return 0;
}
