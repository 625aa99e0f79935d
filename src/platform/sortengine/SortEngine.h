#pragma once
// Our sort engine, called as the sort runs call one: the input file, the
// output file, the SortStatement text (SortStatement.h), and the record count and
// return code that it sets.
//
// The output is written to a new file beside it and renamed into place once
// it is whole and on the disk, so a sort killed part way leaves the old
// output as it was. On success the return code is 0 and the count is the
// number of lines written. On a SortStatement text it cannot read or a file
// it cannot read or write, the return code says which (ReturnCode.h), the
// count is 0 and the output file is left empty, never half written. Only a
// regular file is read; a pipe or a device reads as unreadable.

#include "platform/files/FileTable.h"
#include "platform/sortengine/ReturnCode.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sortengine {

struct SortOutcome {
    std::int32_t count = 0;
    ReturnCode rc = ReturnCode::Ok;
    std::string message; // why, when rc is not Ok
};

SortOutcome s_1mains(const std::string& inputPath, const std::string& outputPath, std::string_view statement,
                     std::int32_t& count, std::int32_t& rc);

} // namespace sortengine
