#pragma once
// The fresh, empty folder a scenario runs in, removed with everything in it
// when the scenario ends, and the files written into it or read from it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scenario {

class ScenarioFolder {
public:
    // Makes <temp>/reelkeep-scn-XXXXXX; throws std::runtime_error when it cannot.
    ScenarioFolder();
    ~ScenarioFolder();
    ScenarioFolder(const ScenarioFolder&) = delete;
    ScenarioFolder& operator=(const ScenarioFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void writeFile(const std::string& name, const std::string& bytes) const;
    // nullopt when the file is missing.
    std::optional<std::string> readFile(const std::string& name) const;
    // -1 when the file is missing.
    std::int64_t fileSize(const std::string& name) const;

    // Writes record n (1-based) of the catalogue: the fields given, the rest
    // blank, CR LF at the end. Slots missing before it are written free.
    void writeRecord(std::int64_t n, const std::vector<std::pair<std::string, std::string>>& fields) const;

private:
    std::filesystem::path path_;
};

} // namespace scenario
