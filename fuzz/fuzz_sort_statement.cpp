// The SortStatement parser on arbitrary text: it either gives a statement whose
// every field lies inside the record, or a non-zero return code with a
// reason; a statement it gives sorts a few records without going out of bounds.
#include "platform/sortengine/RecordSorter.h"
#include "platform/sortengine/SortStatement.h"

#include <cstdlib>
#include <string>
#include <string_view>

using namespace sortengine;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void checkInside(const Field& f, std::size_t recordLength) {
    check(f.length >= 1);
    check(f.start + f.length <= recordLength);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedStatement parsed = ParseSortStatement(text);
    if (!parsed.statement) {
        check(parsed.rc != ReturnCode::Ok);
        check(!parsed.error.empty());
        return 0;
    }
    check(parsed.rc == ReturnCode::Ok);
    const SortStatement& statement = *parsed.statement;
    check(statement.recordLength >= 1 && statement.recordLength <= kMaxRecordLength);
    check(!statement.keys.empty() && statement.table != nullptr && !statement.out.empty());
    for (const auto& key : statement.keys) checkInside(key.field, statement.recordLength);
    for (const auto& item : statement.out)
        if (item.kind == OutItem::Kind::Bytes) checkInside(item.field, statement.recordLength);
    if (statement.include) {
        checkInside(statement.include->field, statement.recordLength);
        check(statement.include->value.size() == statement.include->field.length);
    }

    // Three records made of the text itself, repeated to the record length.
    RecordSorter sorter(statement);
    std::string record(statement.recordLength, ' ');
    for (std::uint64_t n = 1; n <= 3; ++n) {
        for (std::size_t i = 0; i < record.size() && size > 0; ++i) record[i] = text[(i * n) % size];
        check(sorter.offer(record.data(), n));
    }
    sorter.sort();
    std::size_t written = 0;
    sorter.write([&](std::string_view block) {
        written += block.size();
        return true;
    });
    check(written == sorter.count() * statement.lineWidth());
    return 0;
}
