// reelkeep: the catalogue program. Its data files live in the current
// folder; the help file and the printing module live beside the program.

#include "app/Program.h"
#include "qtview/DeferredIconStyle.h"
#include "qtview/DeferredPrinting.h"
#include "qtview/ModelBoundary.h"
#include "qtview/QtDialogs.h"
#include "qtview/QtHelpViewer.h"
#include "qtview/QtView.h"
#include "qtview/QuitOnFirstPaint.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    // The program ends when the model ends it, not when Qt sees no window.
    QApplication::setQuitOnLastWindowClosed(false);
    qtview::DeferredIconStyle::install();

    const std::string programFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    qtview::DeferredPrinting printing(".", programFolder);
    qtview::QtDialogs dialogs(&printing);
    printing.tellThrough([&dialogs](const std::string& text, platform::MsgIcon icon) {
        dialogs.msgBox(text, platform::MsgButtons::Ok, icon, app::kAppTitle);
    });
    qtview::QtHelpViewer helpViewer(app::kAppTitle);
    app::Program program({.folder = ".",
                          .programFolder = programFolder,
                          .dialogs = &dialogs,
                          .helpViewer = &helpViewer,
                          .spooler = &printing.spooler()});

    qtview::QtView view(program.app());
    dialogs.setOwnerWindow([&view] { return view.frontWindow(); });
    // For the start-up benchmark: straight to the main window, and out again
    // once it has been painted showing record 1.
    if (qEnvironmentVariableIsSet("REELKEEP_QUIT_WHEN_SHOWN")) {
        const qtview::QuitOnFirstPaint quit;
        program.startMain();
        return QApplication::exec();
    }
    // A fault of the program while it starts is shown like one later on; with
    // no window up after it there is nothing to go on with.
    const bool started = qtview::handToModel(program.app(), [&program] { program.start(); });
    if (program.app().ended()) return 0;
    if (!started && !view.frontWindow()) return 1;
    return QApplication::exec();
}
