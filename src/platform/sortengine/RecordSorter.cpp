/*
 * Sorts fixed-layout records by a key and writes chosen fields of them in key order. offer keeps
 * three parallel arrays, one entry per included record: a key made of collating weights, the bytes
 * to output and the record number. sort orders indices into these arrays by dealing them into
 * buckets, then sorting each bucket. write formats the lines in that order and hands them to a
 * sink in blocks. The calls run as offer, any number of times after an optional reserve, then
 * sort, then write.
 */
#include "platform/sortengine/RecordSorter.h"

#include <algorithm>
#include <cstring>

namespace sortengine {

namespace {

constexpr std::uint64_t kLargestRecordNumber = 9'999'999; // 7 digits
constexpr std::size_t kBlockBytes = 1 << 20;
constexpr std::size_t kPrefetchAhead = 16;

std::uint64_t bigEndian(const unsigned char* bytes) {
    std::uint64_t word = 0;
    // The first byte is the most significant, so comparing two words as numbers compares their 8
    // bytes as memcmp would.
    for (int b = 0; b < 8; ++b) word = (word << 8) | bytes[b];
    return word;
}

} // namespace

RecordSorter::RecordSorter(const SortStatement& statement)
    : statement_(statement), keyWidth_(statement.keyWidth()), byteWidth_(0), numbered_(false) {
    // byteWidth_ is the sum of the Bytes items' lengths, the bytes each record keeps; numbered_ is
    // set when any item writes the record number.
    for (const auto& item : statement.out) {
        if (item.kind == OutItem::Kind::Bytes) byteWidth_ += item.field.length;
        if (item.kind == OutItem::Kind::RecordNumber) numbered_ = true;
    }
}

bool RecordSorter::offer(const char* record, std::uint64_t number) {
    // A record the statement leaves out is skipped, which is not a failure.
    if (!statement_.includes(record)) return true;
    // The kept arrays are indexed by 32 bits; the record number field caps
    // the count far below that whenever the output is numbered.
    if ((numbered_ && number > kLargestRecordNumber) || numbers_.size() >= UINT32_MAX) return false;

    const auto& weight = statement_.table->weight;
    keys_.resize(keys_.size() + keyWidth_);
    // Keys are added back to back, keyWidth_ bytes each, in the order the records were taken.
    unsigned char* key = keys_.data() + keys_.size() - keyWidth_;
    for (const auto& k : statement_.keys) {
        const auto* from = reinterpret_cast<const unsigned char*>(record + k.field.start);
        // A descending key sorts by the complement of its weights.
        const unsigned char flip = k.descending ? 0xFF : 0x00;
        // Each byte goes through the table, then the flip: with the identity table, 'A' (0x41)
        // becomes 0xBE, so higher bytes sort first.
        for (std::size_t i = 0; i < k.field.length; ++i) *key++ = weight[from[i]] ^ flip;
    }
    bytes_.resize(bytes_.size() + byteWidth_);
    // The Bytes fields are copied side by side, byteWidth_ per record, in the order the out items
    // list them.
    char* bytes = bytes_.data() + bytes_.size() - byteWidth_;
    for (const auto& item : statement_.out) {
        if (item.kind != OutItem::Kind::Bytes) continue;
        std::memcpy(bytes, record + item.field.start, item.field.length);
        bytes += item.field.length;
    }
    numbers_.push_back(static_cast<std::uint32_t>(number));
    return true;
}

void RecordSorter::reserve(std::uint64_t records) {
    constexpr std::uint64_t kMostBytes = std::uint64_t{1} << 30;
    const std::uint64_t perRecord = keyWidth_ + byteWidth_ + sizeof(std::uint32_t);
    // Reserving is skipped when the count is unknown or its storage would pass 1 GiB; at 50 bytes
    // a record the cap is 21,474,836 records.
    if (records == 0 || records > kMostBytes / perRecord) return;
    keys_.reserve(static_cast<std::size_t>(records * keyWidth_));
    bytes_.reserve(static_cast<std::size_t>(records * byteWidth_));
    numbers_.reserve(static_cast<std::size_t>(records));
}

// The entries are first dealt into buckets by their first two key bytes, in
// record order, and each bucket is then sorted on its own: titles spread
// over many buckets, so the comparisons drop by half.
void RecordSorter::sort() {
    const std::size_t count = numbers_.size();
    const std::size_t prefixWidth = std::min(keyWidth_, kPrefixBytes);
    auto bucketOf = [&](std::uint32_t i) {
        const unsigned char* key = keyOf(i);
        // The first two key bytes choose the bucket: key bytes 0x41 0x42 go to bucket 0x4142, and
        // a one-byte key uses its byte times 256. The bucket number follows key order, so the
        // buckets laid end to end are already in order relative to each other.
        return (std::size_t{key[0]} << 8) | (keyWidth_ > 1 ? key[1] : 0);
    };
    std::vector<std::uint32_t> start(kBuckets + 1, 0);
    // Counting into start[b + 1] and then summing turns the counts into each bucket's first slot.
    for (std::uint32_t i = 0; i < count; ++i) ++start[bucketOf(i) + 1];
    for (std::size_t b = 0; b < kBuckets; ++b) start[b + 1] += start[b];

    order_.assign(count, Entry{});
    // next holds each bucket's next free slot, starting at its first slot.
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (std::uint32_t i = 0; i < count; ++i) {
        // The prefix is zero-filled, so a key shorter than the prefix compares as if padded with
        // zero bytes.
        unsigned char prefix[kPrefixBytes] = {};
        std::memcpy(prefix, keyOf(i), prefixWidth);
        // high and low hold prefix bytes 0-7 and 8-15, so most comparisons need no memcmp.
        order_[next[bucketOf(i)]++] = {bigEndian(prefix), bigEndian(prefix + 8), i};
    }

    const std::size_t restWidth = keyWidth_ - prefixWidth;
    auto before = [&](const Entry& a, const Entry& b) {
        if (a.high != b.high) return a.high < b.high;
        if (a.low != b.low) return a.low < b.low;
        // Only keys longer than the prefix have a rest, which is compared from the stored key.
        if (restWidth > 0) {
            const int rest = std::memcmp(keyOf(a.index) + kPrefixBytes, keyOf(b.index) + kPrefixBytes, restWidth);
            if (rest != 0) return rest < 0;
        }
        // Equal keys: the earlier record first.
        return a.index < b.index;
    };
    for (std::size_t b = 0; b < kBuckets; ++b)
        if (start[b + 1] - start[b] > 1) std::sort(order_.begin() + start[b], order_.begin() + start[b + 1], before);
}

bool RecordSorter::write(const std::function<bool(std::string_view block)>& sink) const {
    const std::size_t lineWidth = statement_.lineWidth();
    // No output bytes or no records means nothing to write, which counts as success.
    if (lineWidth == 0 || order_.empty()) return true;
    // With 100-byte lines a block holds 10,485 lines, close to 1 MiB; a line wider than the block
    // still goes out one line per block.
    const std::size_t linesPerBlock = std::max<std::size_t>(1, kBlockBytes / lineWidth);
    std::string block;
    block.reserve(std::min(linesPerBlock, order_.size()) * lineWidth);
    for (std::size_t n = 0; n < order_.size(); ++n) {
        // The kept bytes are visited in sorted order, all over memory: ask
        // for those of a later line while this one is written.
        if (n + kPrefetchAhead < order_.size())
            __builtin_prefetch(bytes_.data() + std::size_t{order_[n + kPrefetchAhead].index} * byteWidth_);
        const std::uint32_t index = order_[n].index;
        // The kept bytes of record index i start at i * byteWidth_, matching the order in which
        // offer added them.
        const char* bytes = bytes_.data() + std::size_t{index} * byteWidth_;
        for (const auto& item : statement_.out) {
            switch (item.kind) {
            case OutItem::Kind::Bytes:
                block.append(bytes, item.field.length);
                bytes += item.field.length;
                break;
            case OutItem::Kind::RecordNumber: {
                char digits[kRecordNumberWidth];
                std::uint32_t number = numbers_[index];
                // The digits are right-aligned and zero-padded: with a width of 7, record 42 is
                // written as 0000042.
                for (std::size_t d = kRecordNumberWidth; d-- > 0; number /= 10) digits[d] = static_cast<char>('0' + number % 10);
                block.append(digits, kRecordNumberWidth);
                break;
            }
            case OutItem::Kind::LineEnd: block.append("\r\n", 2); break;
            }
        }
        // A block goes out when it is full and after the last line; a sink that returns false
        // stops the writing, and write then returns false.
        if ((n + 1) % linesPerBlock == 0 || n + 1 == order_.size()) {
            if (!sink(block)) return false;
            block.clear();
        }
    }
    return true;
}

} // namespace sortengine
