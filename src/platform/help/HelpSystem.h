#pragma once
// The application's help: the help file's name, the viewer that shows it,
// and the two requests the program makes of it (the contents, a topic by
// number). The file is read again at every request, so a help file that is
// replaced while the program runs is shown as it now stands.

#include "platform/help/HelpFile.h"

#include <string>

namespace platform {

// Shows help to the person; the Qt view supplies one, tests a recording one.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showContents(const HelpFile& file) = 0;
    virtual void showTopic(const HelpFile& file, int topic) = 0;
    virtual void showError(const std::string& message) = 0;
};

enum class HelpRequestKind { None, Contents, Topic };

struct HelpRequest {
    HelpRequestKind kind = HelpRequestKind::None;
    int topic = 0; // the topic asked for (Topic only)
    bool operator==(const HelpRequest&) const = default;
};

class HelpSystem {
public:
    void setHelpFile(std::string path) { helpFile_ = std::move(path); }
    const std::string& helpFile() const { return helpFile_; }
    void setViewer(HelpViewer* viewer) { viewer_ = viewer; }

    // Opens the contents topic.
    void contents();
    // Opens topic id; a number the file does not hold opens the contents.
    void topic(int id);

    // What was asked last, whatever the viewer then showed.
    const HelpRequest& lastRequest() const { return lastRequest_; }

private:
    // The file as it stands now, or nullopt after the viewer showed why not.
    std::optional<HelpFile> load();

    std::string helpFile_;
    HelpViewer* viewer_ = nullptr;
    HelpRequest lastRequest_;
};

} // namespace platform
