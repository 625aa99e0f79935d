#pragma once
// Our sort engine, called as the sort runs call one: the input file, the
// output file, the SortStatement text (SortStatement.h), and the record count and
// return code that it sets.
//
// The output file is rewritten in place (same file, cut to its new length),
// so a caller may hold it open during the call. On success the return code
// is 0 and the count is the number of lines written. On a SortStatement text it
// cannot read or a file it cannot read or write, the return code says which
// (ReturnCode.h), the count is 0 and the output file is left empty, never
// half written.

#include "platform/files/FileTable.h"
#include "platform/sortengine/ReturnCode.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sortengine {

// For tests: when it returns true for an operation on a path, that operation
// fails as an I/O error would.
using FaultHook = std::function<bool(platform::FileOp, const std::string& path)>;

struct SortOutcome {
    std::int32_t count = 0;
    ReturnCode rc = ReturnCode::Ok;
    std::string message; // why, when rc is not Ok
};

SortOutcome s_1mains(const std::string& inputPath, const std::string& outputPath, std::string_view statement,
                     std::int32_t& count, std::int32_t& rc, const FaultHook& fault = {});

} // namespace sortengine
