// The one-line settings, colour, count and flag files on arbitrary bytes,
// read as start-up reads them: the first item, or the default for a file
// without one; a colour is a plain RGB value or its default; every line of
// the file can be read, and reading ends.
#include "FuzzSupport.h"
#include "platform/files/FileTable.h"
#include "records/Settings.h"

#include <fstream>
#include <string>

using fuzzing::check;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(fuzzing::workFolder() + "/BGColor", std::ios::binary | std::ios::trunc) << bytes;

    platform::FileTable files(fuzzing::workFolder());
    const std::string item = records::ReadSetting(files, 4, "BGColor", "16711680");
    check(!item.empty() && item.size() <= size + 8);
    check(item.find('\r') == std::string::npos && item.find('\n') == std::string::npos);
    const forms::Color color = records::ColorFromText(item, 255);
    check(color >= 0 && color <= 0xFFFFFF);
    check(!files.isOpen(4));
    // The file as the count of an index: itself, a line per 49 bytes.
    const std::string count = records::ReadIndexCount(files, 4, "BGColor", "BGColor");
    check(count == item || count == "0");

    check(files.openInput(4, "BGColor").ok);
    std::size_t lines = 0, length = 0;
    for (std::string line; files.lineInput(4, line); ++lines) {
        length += line.size();
        check(lines <= size);
    }
    check(length <= size && files.eof(4));
    return 0;
}
