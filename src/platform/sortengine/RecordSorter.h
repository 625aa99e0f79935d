#pragma once
// The in-memory half of the engine: offered the input records one by one in
// record order, it keeps only what the output needs of those that pass
// Include (their keys through the collating table, the output bytes and the
// record number), sorts them, and writes the output lines. Equal keys keep
// record-number order, so the same input always gives the same bytes.

#include "platform/sortengine/SortStatement.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace sortengine {

class RecordSorter {
public:
    explicit RecordSorter(const SortStatement& statement);

    // One whole input record of statement.recordLength bytes, numbered from 1.
    // False when the record passes Include but its number does not fit the
    // output's record-number field; the record is then not kept.
    bool offer(const char* record, std::uint64_t number);

    std::size_t count() const { return numbers_.size(); }

    // Room for up to `records` kept records, taken from the input's size:
    // memory not used is never touched, and the arrays need not move.
    void reserve(std::uint64_t records);

    void sort();
    // Hands the output lines, in sorted order, to sink in blocks of whole
    // lines; stops and returns false as soon as sink does.
    bool write(const std::function<bool(std::string_view block)>& sink) const;

private:
    static constexpr std::size_t kPrefixBytes = 16;
    static constexpr std::size_t kBuckets = 1 << 16;
    struct Entry {
        // The first 16 key bytes, big-endian: most comparisons end here.
        std::uint64_t high, low;
        std::uint32_t index; // into the kept arrays, which stand in record order
    };

    const unsigned char* keyOf(std::uint32_t index) const { return keys_.data() + std::size_t{index} * keyWidth_; }

    const SortStatement& statement_;
    std::size_t keyWidth_;
    std::size_t byteWidth_; // output bytes taken from the record
    bool numbered_;         // the output holds the record number
    std::vector<unsigned char> keys_;
    std::vector<char> bytes_;
    std::vector<std::uint32_t> numbers_;
    std::vector<Entry> order_;
};

} // namespace sortengine
