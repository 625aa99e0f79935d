#pragma once
// Our own help window: the topics of the help file on the left, the chosen
// topic on the right. It is modeless, so the program goes on beside it.

#include "platform/help/HelpSystem.h"

#include <QString>

#include <memory>
#include <string>

class QDialog;
class QListWidget;
class QTextBrowser;

namespace qtview {

class QtHelpViewer : public platform::HelpViewer {
public:
    // appTitle names the help window and titles its error boxes.
    explicit QtHelpViewer(std::string appTitle);
    ~QtHelpViewer() override;

    void showContents(const platform::HelpFile& file) override;
    void showTopic(const platform::HelpFile& file, int topic) override;
    void showError(const std::string& message) override;

    // The help window, once something was shown (for tests).
    QDialog* window() const { return dialog_.get(); }
    // The topic shown now.
    int shownTopic() const { return shownTopic_; }

private:
    void ensureWindow();
    void load(const platform::HelpFile& file);
    void show(int topic);

    std::string appTitle_;
    std::unique_ptr<QDialog> dialog_;
    QListWidget* topics_ = nullptr;
    QTextBrowser* text_ = nullptr;
    platform::HelpFile file_;
    int shownTopic_ = -1;
};

} // namespace qtview
