/*
 * Answers contents and topic requests by reading the help file afresh each time and passing it, or
 * the reason it could not be read, to the viewer.
 */
#include "platform/help/HelpSystem.h"

namespace platform {

// Dereferences viewer_, so callers check it first.
std::optional<HelpFile> HelpSystem::load() {
    if (helpFile_.empty()) {
        viewer_->showError("No help file has been set up.");
        return std::nullopt;
    }
    HelpLoad loaded = loadHelpFile(helpFile_);
    if (!loaded.file) viewer_->showError(loaded.error);
    return std::move(loaded.file);
}

void HelpSystem::contents() {
    // The request is recorded before the viewer check, so it is kept even with no viewer set.
    lastRequest_ = {HelpRequestKind::Contents, 0};
    if (!viewer_) return;
    if (auto file = load()) viewer_->showContents(*file);
}

void HelpSystem::topic(int id) {
    lastRequest_ = {HelpRequestKind::Topic, id};
    if (!viewer_) return;
    auto file = load();
    if (!file) return;
    // Topic 0 and unknown numbers both fall back to the contents.
    if (id != HelpFile::kContentsTopic && file->find(id))
        viewer_->showTopic(*file, id);
    else
        viewer_->showContents(*file);
}

} // namespace platform
