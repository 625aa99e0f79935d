/*
 * Gives each scenario its own temporary folder and writes fixture files and catalogue records into
 * it. The constructor creates a uniquely named folder with mkdtemp, and the destructor removes it
 * recursively, so nothing the scenario wrote outlives the object. writeRecord builds fixed-length
 * record images with records::CatalogRecord and uses fileSize to decide how much padding is needed
 * before the slot it writes.
 */
#include "ScenarioFolder.h"

#include "records/CatalogRecord.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace scenario {

namespace fs = std::filesystem;

ScenarioFolder::ScenarioFolder() {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern needs a writable buffer, and
    // on success that buffer holds the created path.
    std::string pattern = (fs::temp_directory_path() / "reelkeep-scn-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scenario folder " + pattern + ": " + std::strerror(errno));
    path_ = pattern;
}

ScenarioFolder::~ScenarioFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing. A folder that cannot be removed
    // is silently left behind.
    fs::remove_all(path_, ignored);
}

void ScenarioFolder::writeFile(const std::string& name, const std::string& bytes) const {
    // A name with folders in it ("sub/Other.dat") makes them.
    std::error_code ignored;
    // For a plain name, the parent is the scenario folder itself, which already exists. A failure
    // here is ignored and shows up as the stream failing below.
    fs::create_directories((path_ / name).parent_path(), ignored);
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // This is checked after the write, so a file that could not be opened and a write that failed
    // both end in this one error.
    if (!out) throw std::runtime_error("cannot write " + name + " into the scenario folder");
}

std::optional<std::string> ScenarioFolder::readFile(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::int64_t ScenarioFolder::fileSize(const std::string& name) const {
    std::error_code error;
    auto size = fs::file_size(path_ / name, error);
    // file_size reports a missing file through the error code instead of throwing, and that case
    // maps to -1.
    return error ? -1 : static_cast<std::int64_t>(size);
}

void ScenarioFolder::writeRecord(std::int64_t n, const std::vector<std::pair<std::string, std::string>>& fields) const {
    const auto length = static_cast<std::int64_t>(records::kRecordLength);
    fs::path file = path_ / records::kRecordFile;
    { std::ofstream touch(file, std::ios::binary | std::ios::app); }
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!io) throw std::runtime_error(std::string("cannot open ") + records::kRecordFile + " in the scenario folder");

    std::int64_t size = fileSize(records::kRecordFile);
    // Records are numbered from 1. With length L, record 1 starts at byte 0 and record 3 at byte
    // 2*L.
    const std::int64_t start = (n - 1) * length;
    if (size < start) {
        // A short last record (a `file` fixture) is blank-filled first, so the
        // free slots line up.
        io.seekp(size);
        // With length 100 and size 250, this writes 50 blanks to reach 300. Free records then
        // follow until the size reaches start.
        if (size % length != 0) {
            std::string fill(static_cast<std::size_t>(length - size % length), ' ');
            io.write(fill.data(), static_cast<std::streamsize>(fill.size()));
            size += static_cast<std::int64_t>(fill.size());
        }
        const records::CatalogRecord free;
        for (; size < start; size += length)
            io.write(free.bytes().data(), static_cast<std::streamsize>(length));
    }
    records::CatalogRecord record;
    for (const auto& [field, value] : fields) record.setField(field, value);
    // When the file already reaches start, the record overwrites that slot in place, and any bytes
    // after it stay as they are.
    io.seekp(start);
    io.write(record.bytes().data(), static_cast<std::streamsize>(length));
    if (!io) throw std::runtime_error(std::string("cannot write ") + records::kRecordFile + " in the scenario folder");
}

} // namespace scenario
