#pragma once
// Every entry of a folder by name, to show that a command left the folder
// exactly as it was: a file's bytes, a link's target, and for a pipe or a
// folder only what it is (a pipe is never opened, which would wait).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace unittest {

inline std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink()) entries[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_fifo()) entries[name] = "(pipe)";
        else if (entry.is_directory()) entries[name] = "(folder)";
        else {
            std::ifstream in(entry.path(), std::ios::binary);
            entries[name] = {std::istreambuf_iterator<char>(in), {}};
        }
    }
    return entries;
}

} // namespace unittest
