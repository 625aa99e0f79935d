/*
 * Builds a modeless help window on first use and refills it from the given help file on each
 * request. load copies the file and lists its topics in topicOrder, and show renders one topic as
 * escaped HTML, selects its row and brings the window forward. Picking a list item calls show with
 * the topic id stored in that item.
 */
#include "qtview/QtHelpViewer.h"

#include "qtview/Convert.h"
#include "qtview/TitleRoom.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QSplitter>
#include <QTextBrowser>

#include <algorithm>
#include <sstream>
#include <vector>

namespace qtview {

namespace {

// The item data role that holds each list row's topic id.
constexpr int kTopicRole = Qt::UserRole;

// The topics in the order the contents names them (the contents first), so
// that the list reads like the page a person chooses from; topics the
// contents does not name follow by number.
std::vector<int> topicOrder(const platform::HelpFile& file) {
    // The contents id comes first even where the file has none; load skips any id that find does
    // not return.
    std::vector<int> order{platform::HelpFile::kContentsTopic};
    auto listed = [&](int id) { return std::find(order.begin(), order.end(), id) != order.end(); };
    if (const platform::HelpTopic* contents = file.contents()) {
        std::istringstream lines(contents->text);
        // A contents line must equal a title exactly. For example, the lines "Printing" and
        // "Files" with topics 2 "Files" and 5 "Printing" give the order 0, 5, 2.
        for (std::string line; std::getline(lines, line);)
            for (const auto& [id, topic] : file.topics)
                if (topic.title == line && !listed(id)) order.push_back(id);
    }
    // Topics the contents never named are added in the order file.topics iterates.
    for (const auto& [id, topic] : file.topics)
        if (!listed(id)) order.push_back(id);
    return order;
}

} // namespace

QtHelpViewer::QtHelpViewer(std::string appTitle) : appTitle_(std::move(appTitle)) {}

QtHelpViewer::~QtHelpViewer() = default;

void QtHelpViewer::ensureWindow() {
    if (dialog_) return;
    // With no parent and the Qt::Window flag, the dialog is a top-level window that the program
    // runs beside.
    dialog_ = std::make_unique<QDialog>(nullptr, Qt::Window);
    dialog_->setWindowTitle(toQt(appTitle_) + QStringLiteral(" Help"));
    auto* splitter = new QSplitter(dialog_.get());
    topics_ = new QListWidget(splitter);
    text_ = new QTextBrowser(splitter);
    // Only the text pane has a stretch factor, so it takes the width gained when the window grows.
    splitter->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(dialog_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    dialog_->resize(760, 520);
    QObject::connect(topics_, &QListWidget::currentItemChanged, dialog_.get(), [this](QListWidgetItem* item) {
        if (item) show(item->data(kTopicRole).toInt());
    });
}

void QtHelpViewer::load(const platform::HelpFile& file) {
    ensureWindow();
    file_ = file;
    // Clearing and refilling the list would emit currentItemChanged and call show on a half-filled
    // list.
    QSignalBlocker block(topics_);
    topics_->clear();
    for (int id : topicOrder(file_)) {
        const platform::HelpTopic* topic = file_.find(id);
        if (!topic) continue;
        auto* item = new QListWidgetItem(toQt(topic->title), topics_);
        item->setData(kTopicRole, id);
    }
}

void QtHelpViewer::show(int topic) {
    const platform::HelpTopic* found = file_.find(topic);
    // An unknown id changes nothing: it does not update shownTopic_ or show the window.
    if (!found) return;
    shownTopic_ = topic;
    // Escaping shows markup in help text literally, and pre-wrap keeps its line breaks and runs of
    // spaces.
    QString html = QStringLiteral("<h3>") + toQt(found->title).toHtmlEscaped() + QStringLiteral("</h3>") +
                   QStringLiteral("<div style=\"white-space:pre-wrap\">") + toQt(found->text).toHtmlEscaped() +
                   QStringLiteral("</div>");
    text_->setHtml(html);
    for (int row = 0; row < topics_->count(); ++row)
        if (topics_->item(row)->data(kTopicRole).toInt() == topic) {
            // Blocked so selecting the row does not call show again through the list's signal.
            QSignalBlocker block(topics_);
            topics_->setCurrentRow(row);
        }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void QtHelpViewer::showContents(const platform::HelpFile& file) {
    load(file);
    show(platform::HelpFile::kContentsTopic);
}

void QtHelpViewer::showTopic(const platform::HelpFile& file, int topic) {
    load(file);
    show(topic);
}

void QtHelpViewer::showError(const std::string& message) {
    QMessageBox box(QMessageBox::Warning, toQt(appTitle_), toQt(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Plain text keeps the message from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    reserveTitleRoom(box);
    box.exec();
}

} // namespace qtview
