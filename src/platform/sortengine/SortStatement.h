#pragma once
// The SortStatement text of a sort, as the sort runs write it:
//
//   S(1,40,C,A) ALTSEQ(UPPER.ALT) OUTREC(1,40,Arrn,CRLF ) Include(1,40,C,GT,"000000") Record(649)
//
// Clauses stand apart by blanks; keywords read in any case; each clause at
// most once; blanks around an argument do not count. Positions are 1-based
// bytes of the input record.
//   S(start,length,C,A|D[,...])  sort keys, compared as characters, ascending
//                                (A) or descending (D); required
//   ALTSEQ(table)                the collating table of the keys (CollatingTable.h);
//                                without it bytes compare as they are
//   OUTREC(item,...)             one output line: start,length (input bytes),
//                                Arrn (the record number, 7 digits), CRLF; without
//                                it the input record itself
//   Include(start,length,C,op,"value")  keep a record when its field compares
//                                so with the value, byte by byte, the value
//                                padded with blanks to the field's length;
//                                op is EQ, NE, GT, GE, LT or LE
//   Record(length)               the fixed length of an input record; required

#include "platform/sortengine/CollatingTable.h"
#include "platform/sortengine/ReturnCode.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortengine {

inline constexpr std::size_t kMaxRecordLength = 65535;
inline constexpr std::size_t kRecordNumberWidth = 7; // Arrn
inline constexpr std::size_t kMaxSortKeys = 32;
inline constexpr std::size_t kMaxOutItems = 64;

// Bytes of the input record: 0-based start.
struct Field {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const Field&) const = default;
};

struct SortKey {
    Field field;
    bool descending = false;
    bool operator==(const SortKey&) const = default;
};

enum class Compare { EQ, NE, GT, GE, LT, LE };

struct Condition {
    Field field;
    Compare op = Compare::EQ;
    std::string value; // padded with blanks to the field's length
    bool operator==(const Condition&) const = default;
};

struct OutItem {
    enum class Kind { Bytes, RecordNumber, LineEnd } kind = Kind::Bytes;
    Field field; // Bytes only
    bool operator==(const OutItem&) const = default;
};

struct SortStatement {
    std::vector<SortKey> keys;
    const CollatingTable* table = &IdentityTable();
    std::vector<OutItem> out;
    std::optional<Condition> include;
    std::size_t recordLength = 0;

    std::size_t keyWidth() const;
    std::size_t lineWidth() const;
    // Whether the record passes Include (every record when there is none).
    bool includes(const char* record) const;
};

struct ParsedStatement {
    std::optional<SortStatement> statement; // set exactly when rc is Ok
    ReturnCode rc = ReturnCode::Ok;
    std::string error; // what could not be read, and where
};

ParsedStatement ParseSortStatement(std::string_view text);

} // namespace sortengine
