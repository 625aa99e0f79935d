// The SortSpec parser on arbitrary text: it either gives a spec whose
// every field lies inside the record, or a non-zero return code with a
// reason; a spec it gives sorts a few records without going out of bounds.
#include "platform/sortengine/RecordSorter.h"
#include "platform/sortengine/SortSpec.h"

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
    const ParsedSpec parsed = ParseSortSpec(text);
    if (!parsed.spec) {
        check(parsed.rc != ReturnCode::Ok);
        check(!parsed.error.empty());
        return 0;
    }
    check(parsed.rc == ReturnCode::Ok);
    const SortSpec& spec = *parsed.spec;
    check(spec.recordLength >= 1 && spec.recordLength <= kMaxRecordLength);
    check(!spec.keys.empty() && spec.table != nullptr && !spec.out.empty());
    for (const auto& key : spec.keys) checkInside(key.field, spec.recordLength);
    for (const auto& item : spec.out)
        if (item.kind == OutItem::Kind::Bytes) checkInside(item.field, spec.recordLength);
    if (spec.include) {
        checkInside(spec.include->field, spec.recordLength);
        check(spec.include->value.size() == spec.include->field.length);
    }

    // Three records made of the text itself, repeated to the record length.
    RecordSorter sorter(spec);
    std::string record(spec.recordLength, ' ');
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
    check(written == sorter.count() * spec.lineWidth());
    return 0;
}
