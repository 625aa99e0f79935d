#pragma once
// The engine's return codes: 0 for a sort done, else what stopped it. The
// caller shows the number; the engine's message says the rest.

#include <cstdint>

namespace sortengine {

enum class ReturnCode : std::int32_t {
    Ok = 0,
    // The SortStatement text.
    Syntax = 1,          // text that is no clause, a parenthesis or quote not closed
    UnknownClause = 2,   // a keyword the engine does not know
    RepeatedClause = 3,  // a clause given twice
    BadSortKey = 4,      // S(start,length,C,A|D,...)
    UnknownTable = 5,    // ALTSEQ names a table the engine does not carry
    BadOutrec = 6,       // OUTREC(items)
    BadInclude = 7,      // Include(start,length,C,op,"value")
    BadRecordLength = 8, // Record(length)
    MissingClause = 9,   // no S or no Record
    FieldOutsideRecord = 10,
    // The files.
    InputUnreadable = 20,
    OutputUnwritable = 21,
    RecordNumberTooWide = 22, // a record number longer than its output field
    OutOfMemory = 23,
};

inline std::int32_t code(ReturnCode rc) { return static_cast<std::int32_t>(rc); }

} // namespace sortengine
