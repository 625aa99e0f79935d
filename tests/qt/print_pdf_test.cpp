// Reports drawn by Qt into PDF files: a two-page full list through the
// printer chosen in Setup Printer ("Print to File (PDF)"), turned into PNGs
// with pdftoppm (report_page-1.png, report_page-2.png in the build folder,
// for a look); the PDF a job falls back on with no printer at all, where it
// goes and what the person is told; and a PDF that cannot be written or
// that a full disk cuts short, which stops the report with a message; a
// PDF of its own for every report, however close in time; the documents
// folder only where the home is a real one. Setup
// Printer's choice of a printer or a folder, and Qt's printing loaded from
// its module only when wanted.
#include "app/Program.h"
#include "platform/disk/ReadOnlyFolder.h"
#include "platform/disk/Replacement.h"
#include "platform/disk/Seam.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"
#include "qtview/DeferredPrinting.h"
#include "qtview/QtDialogs.h"
#include "qtview/QtPrinting.h"
#include "records/CatalogRecord.h"
#include "../unit/folder_snapshot.h"
#include "../unit/kill_part_way.h"
#include "../unit/temp_folder.h"
#include "qt_app.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <regex>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using platform::MsgResult;

using qttest::qtApp;

// Nine films with a format line: eight fill page 1, the ninth opens page 2.
void writeNineFilms(unittest::TempFolder& folder) {
    const char* titles[] = {"Alien", "Blade Runner", "Casablanca", "Dune", "Eraserhead",
                            "Fargo", "Gattaca", "Heat", "Ikiru"};
    std::string file;
    for (const char* title : titles) {
        records::CatalogRecord r;
        r.setField("Title", title);
        r.setField("Director", "Some Director");
        r.setField("Star1", "First Star");
        r.setField("Star2", "Second Star");
        r.setField("Format", "D");
        r.setField("NumReel", "1");
        r.setField("Genre", "DR");
        r.setField("Year", "1984");
        r.setField("Awards", "Best Picture");
        file += r.bytes();
    }
    folder.write("Movkem.Dat", file);
}

struct Printing {
    explicit Printing(unittest::TempFolder& folder, QPrinter* chosen)
        : spooler(folder.path().string(), [chosen] { return chosen; },
                  [this](const std::string& text, platform::MsgIcon icon) {
                      dialogs.msgBox(text, platform::MsgButtons::Ok, icon, "Reelkeep Vantor Edition");
                  }),
          program({.folder = folder.path().string(), .programFolder = ".", .dialogs = &dialogs, .spooler = &spooler}) {
        program.clock().set({2026, 12, 12, 15, 30, 5});
        program.startMain();
        menu("mnuSort");
    }
    void menu(const char* name) { program.app().userMenu(program.mainWindow().menu(name)); }
    // The full list answered Yes; the boxes that follow have only OK.
    void printFullList() {
        dialogs.queueMsg(MsgResult::Yes);
        menu("mnuAll");
    }
    std::string lastMessage() { return dialogs.shown().back().text; }
    // The messages that told where a PDF went.
    std::vector<platform::ShownDialog> toldWhere() {
        std::vector<platform::ShownDialog> told;
        for (const auto& d : dialogs.shown())
            if (d.text.starts_with("The PDF file of the report")) told.push_back(d);
        return told;
    }

    platform::ScriptedDialogs dialogs;
    qtview::QtPrintSpooler spooler;
    app::Program program;
};

int pdfPages(const fs::path& pdf, const fs::path& pngPrefix) {
    const std::string command = "pdftoppm -r 50 -png '" + pdf.string() + "' '" + pngPrefix.string() + "'";
    if (std::system(command.c_str()) != 0) return -1;
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(pngPrefix.parent_path()))
        if (entry.path().filename().string().starts_with(pngPrefix.filename().string())) ++pages;
    return pages;
}

// Share of the picture that is not white: a drawn page has text on it.
double inked(const fs::path& png) {
    QImage image(QString::fromStdString(png.string()));
    if (image.isNull()) return 0;
    long dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return static_cast<double>(dark) / (image.width() * image.height());
}

} // namespace

TEST(PrintToPdf, ATwoPageFullListRendersTwoInkedPages) {
    if (std::system("command -v pdftoppm >/dev/null") != 0) GTEST_SKIP() << "pdftoppm is not installed";
    qtApp();
    unittest::TempFolder folder("reelkeep-print-");
    writeNineFilms(folder);
    QPrinter chosen(QPrinter::HighResolution);
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setOutputFileName(QString::fromStdString((folder.path() / "chosen.pdf").string()));
    Printing printing(folder, &chosen);

    printing.printFullList();
    EXPECT_EQ(printing.lastMessage(), "End of file!   please wait. There are 2 pages to print.");
    const fs::path pdf = folder.path() / "Print All Titles (Full List) 2026-12-12 15.30.05.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    const fs::path pngs = fs::current_path() / "report_page";
    for (int page : {1, 2}) fs::remove(pngs.string() + "-" + std::to_string(page) + ".png");
    EXPECT_EQ(pdfPages(pdf, pngs), 2);
    const double full = inked(pngs.string() + "-1.png"), last = inked(pngs.string() + "-2.png");
    // Page 1 holds eight films, page 2 one film and the totals.
    EXPECT_GT(full, 0.01);
    EXPECT_GT(last, 0.001);
    EXPECT_GT(full, 3 * last);
}

// With no printer the reports are PDFs in the catalogue folder, and the
// first of the run says, once, where it went.
TEST(PrintToPdf, WithNoPrinterAtAllTheJobIsAPdfNamedAfterTheReportAndTheTime) {
    qtApp();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    unittest::TempFolder folder("reelkeep-print-");
    writeNineFilms(folder);
    Printing printing(folder, nullptr);
    printing.printFullList();
    EXPECT_EQ(printing.lastMessage(), "End of file!   please wait. There are 2 pages to print.");
    printing.printFullList();
    EXPECT_TRUE(fs::exists(folder.path() / "Print All Titles (Full List) 2026-12-12 15.30.05.pdf"));
    const auto told = printing.toldWhere();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "The PDF file of the report \"Print All Titles (Full List)\" was written into the "
                            "folder\r\n\r\n" + folder.path().string() +
                                "\r\n\r\nLater reports of this run go there too. File > Setup Printer chooses "
                                "another folder.");
    EXPECT_EQ(told[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(told[0].title, "Reelkeep Vantor Edition");
}

// The person's home, and so the documents folder, at `home` while it lives.
class HomeAt {
public:
    explicit HomeAt(const fs::path& home) {
        for (auto& [name, value] : saved_)
            if (const char* v = std::getenv(name)) value = v;
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    ~HomeAt() {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }

private:
    std::pair<const char*, std::optional<std::string>> saved_[2] = {{"HOME", {}}, {"XDG_CONFIG_HOME", {}}};
};

// A PDF folder that takes no file sends the reports to the person's
// documents folder, made where it is missing, and the first says so and
// why. Root writes through a folder's permissions, so the folders that take
// no file here are a regular file and one that is not there.
TEST(PrintToPdf, AFolderThatTakesNoFileSendsThePdfToTheDocumentsFolderAndSaysWhy) {
    qtApp();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    struct Case {
        const char* pdfFolder;
        const char* why;
    };
    for (const Case c : {Case{"a file", "Not a directory"}, Case{"gone", "No such file or directory"}}) {
        unittest::TempFolder folder("reelkeep-print-"), home("reelkeep-home-");
        writeNineFilms(folder);
        folder.write("a file", "");
        const HomeAt at(home.path());
        Printing printing(folder, nullptr);
        printing.spooler.setPdfFolder(QString::fromStdString(folder.path(c.pdfFolder)));
        printing.printFullList();
        EXPECT_EQ(printing.lastMessage(), "End of file!   please wait. There are 2 pages to print.") << c.pdfFolder;
        printing.program.clock().set({2026, 12, 12, 15, 31, 40});
        printing.printFullList();

        const fs::path documents = home.path() / "Documents";
        for (const std::string time : {"15.30.05", "15.31.40"})
            EXPECT_TRUE(fs::exists(documents / ("Print All Titles (Full List) 2026-12-12 " + time + ".pdf")))
                << c.pdfFolder << " " << time;
        const auto told = printing.toldWhere();
        ASSERT_EQ(told.size(), 1u) << c.pdfFolder;
        EXPECT_EQ(told[0].text, "The PDF file of the report \"Print All Titles (Full List)\" could not be made in the "
                                "folder\r\n\r\n" + folder.path(c.pdfFolder) + "\r\n\r\n(" + c.why +
                                    "). It was written into your documents folder instead:\r\n\r\n" +
                                    documents.string() +
                                    "\r\n\r\nLater reports of this run go there too. File > Setup Printer chooses "
                                    "another folder.");
        EXPECT_EQ(told[0].icon, platform::MsgIcon::Exclamation);
    }
}

// A catalogue open read-only (here a second copy) takes no report into its
// folder either, from the spooler linked in as from the module the program
// loads at its first print: the PDF goes to the documents folder, and the
// first says why.
TEST(PrintToPdf, AReadOnlyCataloguesReportGoesToTheDocumentsFolder) {
    qtApp();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    for (const bool shipped : {false, true}) {
        SCOPED_TRACE(shipped ? "the module beside the program" : "the spooler linked in");
        unittest::TempFolder folder("reelkeep-print-"), home("reelkeep-home-");
        writeNineFilms(folder);
        const HomeAt at(home.path());
        platform::ScriptedDialogs firstDialogs;
        app::Program first({.folder = folder.path().string(), .programFolder = ".", .dialogs = &firstDialogs});
        first.startMain();
        // The index the report walks, made by the first copy.
        first.app().userMenu(first.mainWindow().menu("mnuSort"));

        platform::ScriptedDialogs dialogs;
        auto tell = [&dialogs](const std::string& text, platform::MsgIcon icon) {
            dialogs.msgBox(text, platform::MsgButtons::Ok, icon, "Reelkeep Vantor Edition");
        };
        qtview::QtPrintSpooler linked(folder.path().string(), [] { return nullptr; }, tell);
        qtview::DeferredPrinting module(folder.path().string(), REELKEEP_PRINT_MODULE_DIR);
        module.tellThrough(tell);
        app::Program second({.folder = folder.path().string(), .programFolder = ".", .dialogs = &dialogs,
                             .spooler = shipped ? &module.spooler() : &linked});
        second.clock().set({2026, 12, 12, 15, 30, 5});
        second.startMain();
        const auto before = unittest::snapshot(folder.path());
        dialogs.queueMsg(MsgResult::Yes);
        second.app().userMenu(second.mainWindow().menu("mnuAll"));
        EXPECT_EQ(dialogs.shown().back().text, "End of file!   please wait. There are 2 pages to print.");

        EXPECT_EQ(unittest::snapshot(folder.path()), before);
        const fs::path documents = home.path() / "Documents";
        EXPECT_TRUE(fs::exists(documents / "Print All Titles (Full List) 2026-12-12 15.30.05.pdf"));
        std::vector<std::string> told;
        for (const auto& shown : dialogs.shown())
            if (shown.text.starts_with("The PDF file of the report")) told.push_back(shown.text);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("\r\n\r\nThe catalogue is open read-only, because another copy of the program "
                               "has it open. It was written into your documents folder instead:"),
                  std::string::npos)
            << told[0];
    }
}

// The reason a catalogue is read-only may hold its own brackets; the
// message wraps it in none of its own.
TEST(PrintToPdf, TheReadOnlyReasonStandsInOneLevelOfBrackets) {
    qtApp();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    unittest::TempFolder folder("reelkeep-print-"), home("reelkeep-home-");
    writeNineFilms(folder);
    const HomeAt at(home.path());
    Printing printing(folder, nullptr);
    const platform::disk::ReadOnlyFolder readOnly(folder.path().string(),
                                                   "its file cannot be written (Read-only file system)");
    printing.printFullList();

    const auto told = printing.toldWhere();
    ASSERT_EQ(told.size(), 1u) << printing.lastMessage();
    EXPECT_EQ(told[0].text, "The PDF file of the report \"Print All Titles (Full List)\" could not be made in the "
                            "folder\r\n\r\n" + folder.path().string() +
                                "\r\n\r\nThe catalogue is open read-only, because its file cannot be written "
                                "(Read-only file system). It was written into your documents folder instead:\r\n\r\n" +
                                (home.path() / "Documents").string() +
                                "\r\n\r\nLater reports of this run go there too. File > Setup Printer chooses "
                                "another folder.");
}

// `text` with `by` in the place of every `mark`.
std::string withEvery(std::string text, const std::string& mark, const std::string& by) {
    for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += by.size())
        text.replace(at, mark.size(), by);
    return text;
}

// The documents folder is the desktop's documents folder of a home that is
// a real one: absolute, there, and not the root folder. Nothing but that one
// folder is made; where there is no such home, or the folder cannot be made
// or is none, the report fails and nothing is written anywhere else. The
// message says why each folder tried took no file, the first one (a chosen
// folder that is none, or a read-only catalogue's) and the documents folder,
// and names no file that was never made.
TEST(PrintToPdf, WithNoRealHomeTheReportFailsAndNoDocumentsFolderIsMade) {
    qtApp();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    const bool rootDocumentsThere = fs::exists("/Documents");
    struct Case {
        const char* what;
        // "$T" stands for the test's folder; a path that starts with neither
        // it nor "/" names a place in the test's folder, given relative to
        // the folder the program runs in.
        std::optional<std::string> home;
        const char* documentsDir; // the desktop's documents folder, when the home names one
        const char* notMade;      // a folder the report must not make, in the test's folder
        const char* why;          // ends "Nor could it be made in your documents folder"; "$HOME" for HOME
    };
    const char* notAFolder = ", because the home \"$HOME\" is not an absolute path to a folder.";
    const Case cases[] = {
        {"no HOME", std::nullopt, nullptr, nullptr, ", because no home folder is set."},
        {"an empty HOME", "", nullptr, nullptr, ", because no home folder is set."},
        {"the root folder as HOME", "/", nullptr, nullptr, ", because the home \"/\" is the root folder."},
        {"a relative HOME", "relative", nullptr, "relative/Documents", notAFolder},
        {"a HOME that is not there", "$T/gone/home", nullptr, "gone", notAFolder},
        {"a documents folder two folders down", "$T/home", "$HOME/deep/Documents", "home/deep",
         ", because the folder \"$HOME/deep/Documents\" could not be made (No such file or directory)."},
        {"a documents folder that is a file", "$T/home", nullptr, nullptr,
         ", because \"$HOME/Documents\" is not a folder."},
    };
    for (const Case& c : cases) {
        for (const bool readOnly : {false, true}) {
            const std::string what = std::string(c.what) + (readOnly ? ", a read-only catalogue" : ", a chosen file");
            unittest::TempFolder folder("reelkeep-print-");
            writeNineFilms(folder);
            folder.write("a file", "");
            fs::create_directory(folder.path() / "relative");
            fs::create_directory(folder.path() / "home");
            folder.write("home/Documents", "");
            if (c.documentsDir) {
                fs::create_directory(folder.path() / "home" / ".config");
                folder.write("home/.config/user-dirs.dirs",
                             std::string("XDG_DOCUMENTS_DIR=\"") + c.documentsDir + "\"\n");
            }
            std::optional<std::string> home = c.home;
            if (home && home->starts_with("$T")) home = folder.path().string() + home->substr(2);
            else if (home && !home->empty() && !home->starts_with("/"))
                home = fs::relative(folder.path() / *home, fs::current_path()).string();
            const HomeAt at(home.value_or(""));
            if (!home) ::unsetenv("HOME");
            Printing printing(folder, nullptr);
            std::optional<platform::disk::ReadOnlyFolder> refused;
            std::string first = "\"" + folder.path("a file") + "\" (Not a directory).";
            if (readOnly) {
                refused.emplace(folder.path().string(), "another copy of the program has it open");
                first = "\"" + folder.path().string() +
                        "\": the catalogue is open read-only, because another copy of the program has it open.";
            } else {
                printing.spooler.setPdfFolder(QString::fromStdString(folder.path("a file")));
            }
            printing.printFullList();

            EXPECT_EQ(printing.lastMessage(),
                      "Print All Titles (Full List) was not printed: the printer failed.\r\nThe PDF file could not "
                      "be made in the folder " + first + " Nor could it be made in your documents folder" +
                          withEvery(c.why, "$HOME", home.value_or("")))
                << what;
            EXPECT_EQ(printing.lastMessage().find(".pdf"), std::string::npos) << what;
            EXPECT_TRUE(printing.toldWhere().empty()) << what;
            if (c.notMade) {
                EXPECT_FALSE(fs::exists(folder.path() / c.notMade)) << what;
            }
            EXPECT_TRUE(rootDocumentsThere || !fs::exists("/Documents")) << what;
        }
    }
}

// The documents folder is made through the disk layer's seam, as every
// folder the program makes: one the disk refuses to make is said to.
TEST(PrintToPdf, ADocumentsFolderTheDiskWillNotMakeIsSaidTo) {
    qtApp();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    unittest::TempFolder folder("reelkeep-print-"), home("reelkeep-home-");
    writeNineFilms(folder);
    folder.write("a file", "");
    const HomeAt at(home.path());
    const fs::path documents = home.path() / "Documents";
    Printing printing(folder, nullptr);
    printing.spooler.setPdfFolder(QString::fromStdString(folder.path("a file")));
    {
        const platform::disk::SeamScope seam([&](platform::disk::Call call, const std::string& path) {
            return call == platform::disk::Call::MakeFolder && path == documents.string() ? ENOSPC : 0;
        });
        printing.printFullList();
    }
    EXPECT_EQ(printing.lastMessage(),
              "Print All Titles (Full List) was not printed: the printer failed.\r\nThe PDF file could not be made "
              "in the folder \"" + folder.path("a file") + "\" (Not a directory). Nor could it be made in your "
              "documents folder, because the folder \"" + documents.string() +
                  "\" could not be made (No space left on device).");
    EXPECT_FALSE(fs::exists(documents));
}

// A documents folder that takes no file either (here the read-only
// catalogue's own folder, named by the desktop's settings) is said to, with
// its reason; where it is the folder that refused first, that is said.
// Nothing is written into the catalogue folder.
TEST(PrintToPdf, ADocumentsFolderThatTakesNoFileEitherIsSaidToWithItsReason) {
    qtApp();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    const std::string readOnly = "the catalogue is open read-only, because another copy of the program has it open.";
    struct Case {
        const char* what;
        const char* pdfFolder; // chosen in Setup Printer; none for the catalogue folder
        const char* why;       // "$T" for the catalogue folder, "$R" for its read-only reason
    };
    const Case cases[] = {
        {"the catalogue folder", nullptr,
         "The PDF file could not be made in the folder \"$T\": $R Nor could it be made in your documents folder, as "
         "that is the same folder."},
        {"a chosen folder that is a file", "a file",
         "The PDF file could not be made in the folder \"$T/a file\" (Not a directory). Nor could it be made in your "
         "documents folder \"$T\": $R"},
    };
    for (const Case& c : cases) {
        unittest::TempFolder folder("reelkeep-print-"), home("reelkeep-home-");
        writeNineFilms(folder);
        folder.write("a file", "");
        fs::create_directory(home.path() / ".config");
        home.write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + folder.path().string() + "\"\n");
        const HomeAt at(home.path());
        Printing printing(folder, nullptr);
        if (c.pdfFolder) printing.spooler.setPdfFolder(QString::fromStdString(folder.path(c.pdfFolder)));
        const platform::disk::ReadOnlyFolder refused(folder.path().string(),
                                                      "another copy of the program has it open");
        const auto before = unittest::snapshot(folder.path());
        printing.printFullList();

        const std::string why = withEvery(withEvery(c.why, "$T", folder.path().string()), "$R", readOnly);
        EXPECT_EQ(printing.lastMessage(), "Print All Titles (Full List) was not printed: the printer failed.\r\n" + why)
            << c.what;
        EXPECT_TRUE(printing.toldWhere().empty()) << c.what;
        EXPECT_EQ(unittest::snapshot(folder.path()), before) << c.what;
    }
}

// Writes past `bytes` fail in this process for as long as it lives, as on a
// disk that fills up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(PrintToPdf, APdfThatCannotBeWrittenWholeStopsTheReportWithAMessageAndIsNotLeft) {
    qtApp();
    struct Case {
        const char* folder; // of the PDFs, chosen in Setup Printer
        rlim_t fullAt;      // writes past this many bytes fail; 0 for none
        bool seamFull = false; // the disk layer's seam fails the PDF's writes
    };
    // The folder and the person's home are regular files: neither the folder
    // nor the documents folder takes the PDF.
    for (const Case c : {Case{"a file", 0}, Case{"", 4096}, Case{"", 0, true}}) {
        unittest::TempFolder folder("reelkeep-print-");
        writeNineFilms(folder);
        folder.write("a file", "");
        const HomeAt at(folder.path() / "a file");
        QPrinter chosen(QPrinter::HighResolution);
        chosen.setOutputFormat(QPrinter::PdfFormat);
        const fs::path pdf = folder.path() / c.folder / "Print All Titles (Full List) 2026-12-12 15.30.05.pdf";
        Printing printing(folder, &chosen);
        printing.spooler.setPdfFolder(QString::fromStdString((folder.path() / c.folder).string()));
        {
            std::optional<FileSizeLimit> full;
            if (c.fullAt > 0) full.emplace(c.fullAt);
            std::optional<platform::disk::SeamScope> seam;
            if (c.seamFull)
                seam.emplace([](platform::disk::Call call, const std::string& path) {
                    return call == platform::disk::Call::Write && path.ends_with(".pdf") ? ENOSPC : 0;
                });
            printing.printFullList();
        }
        // A PDF never made names the folders that took none; one cut short
        // names itself.
        const std::string why =
            c.fullAt > 0 || c.seamFull ? "The PDF file \"" + pdf.string() + "\" could not be written."
                         : "The PDF file could not be made in the folder \"" + folder.path("a file") +
                               "\" (Not a directory). Nor could it be made in your documents folder, because the "
                               "home \"" + folder.path("a file") + "\" is not an absolute path to a folder.";
        EXPECT_EQ(printing.lastMessage(), "Print All Titles (Full List) was not printed: the printer failed.\r\n" + why)
            << c.folder;
        EXPECT_FALSE(fs::exists(pdf)) << c.folder;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        EXPECT_EQ(printing.program.printer().lastJob(), nullptr);
        EXPECT_EQ(printing.program.variable("PageNo"), "0");
        EXPECT_TRUE(printing.toldWhere().empty()) << c.folder;
    }
}

TEST(PrintToPdf, EachReportToAChosenPdfKeepsAFileOfItsOwn) {
    qtApp();
    unittest::TempFolder folder("reelkeep-print-");
    writeNineFilms(folder);
    fs::create_directory(folder.path() / "reports");
    QPrinter chosen(QPrinter::HighResolution);
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setOutputFileName(QString::fromStdString((folder.path() / "reports" / "print.pdf").string()));
    Printing printing(folder, &chosen);
    printing.spooler.setPdfFolder(QString::fromStdString((folder.path() / "reports").string()));

    printing.printFullList();
    printing.program.clock().set({2026, 12, 12, 15, 31, 40});
    printing.dialogs.queueMsg(MsgResult::Yes);
    printing.menu("mnuShort");
    EXPECT_EQ(printing.lastMessage(), "End of file!   Please wait. There is 1 page to print.");

    EXPECT_TRUE(fs::exists(folder.path() / "reports" / "Print All Titles (Full List) 2026-12-12 15.30.05.pdf"));
    EXPECT_TRUE(fs::exists(folder.path() / "reports" / "Print All Titles (Abridged) 2026-12-12 15.31.40.pdf"));
    EXPECT_FALSE(fs::exists(folder.path() / "reports" / "print.pdf"));
}

// Reports whose names fall in one second each keep a PDF of their own, the
// later ones numbered: three lists in a row, and two catalogues' reports
// into one folder at the same moment. No PDF is replaced, not even one that
// another job finished while this one was drawn.
TEST(PrintToPdf, ReportsInOneSecondEachKeepAPdfOfTheirOwn) {
    qtApp();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    auto whole = [](const fs::path& pdf) {
        std::ifstream in(pdf, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        return bytes.starts_with("%PDF-") && bytes.find("%%EOF") != std::string::npos;
    };
    const std::string abridged = "Print All Titles (Abridged) 2026-12-12 15.30.05";
    {
        unittest::TempFolder folder("reelkeep-print-");
        writeNineFilms(folder);
        Printing printing(folder, nullptr);
        for (int list = 0; list < 3; ++list) {
            printing.dialogs.queueMsg(MsgResult::Yes);
            printing.menu("mnuShort");
            EXPECT_EQ(printing.lastMessage(), "End of file!   Please wait. There is 1 page to print.") << list;
        }
        for (const std::string& name : {abridged + ".pdf", abridged + " (2).pdf", abridged + " (3).pdf"})
            EXPECT_TRUE(whole(folder.path() / name)) << name;
    }
    {
        unittest::TempFolder shared("reelkeep-print-");
        const auto nothing = [] { return static_cast<QPrinter*>(nullptr); };
        qtview::QtPrintSpooler first(shared.path().string(), nothing), second(shared.path().string(), nothing);
        platform::PrintPage page;
        page.lines.push_back({{{1, "Alien"}}});
        for (auto* spooler : {&first, &second}) {
            spooler->begin("Print All Titles (Abridged)", {2026, 12, 12, 15, 30, 5});
            spooler->page(page);
        }
        second.end();
        first.end();
        EXPECT_EQ(second.destination().toStdString(), shared.path(abridged + ".pdf"));
        EXPECT_EQ(first.destination().toStdString(), shared.path(abridged + " (2).pdf"));
        EXPECT_TRUE(whole(shared.path() / (abridged + ".pdf")));
        EXPECT_TRUE(whole(shared.path() / (abridged + " (2).pdf")));
    }
}

// What stands under the first name a report's PDF might take is no file it
// replaces, so nothing is asked of it: the report goes into its folder all
// the same, under the next name and with the usual mode, and the namesake
// stays as it was. Run as root, too: a read-only file would lend its mode.
TEST(PrintToPdf, ANamesakeOfTheFirstPdfNameIsAskedNothing) {
    qtApp();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    const std::string first = "Print All Titles (Full List) 2026-12-12 15.30.05";
    struct Case {
        const char* what;
        bool folder; // else a read-only file
    };
    const mode_t umask = ::umask(022);
    for (const Case c : {Case{"a read-only file", false}, Case{"a folder", true}}) {
        unittest::TempFolder folder("reelkeep-print-"), home("reelkeep-home-");
        writeNineFilms(folder);
        if (c.folder) fs::create_directory(folder.path() / (first + ".pdf"));
        else folder.write(first + ".pdf", "a person's own");
        ::chmod(folder.path(first + ".pdf").c_str(), 0444);
        const HomeAt at(home.path());
        Printing printing(folder, nullptr);
        printing.printFullList();

        EXPECT_EQ(printing.lastMessage(), "End of file!   please wait. There are 2 pages to print.") << c.what;
        EXPECT_EQ(printing.spooler.destination().toStdString(), folder.path(first + " (2).pdf")) << c.what;
        struct stat st {};
        ASSERT_EQ(::stat(folder.path(first + " (2).pdf").c_str(), &st), 0) << c.what;
        EXPECT_EQ(st.st_mode & 07777, 0644u) << c.what;
        ASSERT_EQ(::stat(folder.path(first + ".pdf").c_str(), &st), 0) << c.what;
        EXPECT_EQ(st.st_mode & 07777, 0444u) << c.what;
        if (c.folder) {
            EXPECT_TRUE(fs::is_empty(folder.path() / (first + ".pdf"))) << c.what;
        } else {
            EXPECT_EQ(folder.read(first + ".pdf"), "a person's own") << c.what;
        }
        EXPECT_FALSE(fs::exists(home.path() / "Documents")) << c.what;
        ::chmod(folder.path(first + ".pdf").c_str(), 0755);
    }
    ::umask(umask);
}

// The box around every word printed on each page of a PDF, and the paper,
// in points, as pdftotext measures them.
struct InkBox {
    double paperWidth = 0, paperHeight = 0;
    double left = 1e9, top = 1e9, right = -1, bottom = -1;
};

std::vector<InkBox> wordBoxes(const fs::path& pdf) {
    std::vector<InkBox> pages;
    const std::string command = "pdftotext -bbox '" + pdf.string() + "' -";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return pages;
    std::string text;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, out)) > 0;) text.append(chunk, n);
    ::pclose(out);
    static const std::regex page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re");
    static const std::regex either(R"re(<page [^>]*>|<word [^>]*>)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), either); it != std::sregex_iterator(); ++it) {
        std::smatch m;
        const std::string tag = it->str();
        if (std::regex_match(tag, m, page)) {
            pages.push_back({std::stod(m[1]), std::stod(m[2])});
        } else if (std::regex_match(tag, m, word) && !pages.empty()) {
            InkBox& b = pages.back();
            b.left = std::min(b.left, std::stod(m[1]));
            b.top = std::min(b.top, std::stod(m[2]));
            b.right = std::max(b.right, std::stod(m[3]));
            b.bottom = std::max(b.bottom, std::stod(m[4]));
        }
    }
    return pages;
}

// Every page stands at least 10 mm from every edge of the paper: the lists
// of the catalogue, and a line too wide for the paper, which scales the
// page down to fit inside the margins.
TEST(PrintToPdf, EveryPageKeepsTenMillimetresFromEveryEdgeOfThePaper) {
    if (std::system("command -v pdftotext >/dev/null") != 0) GTEST_SKIP() << "pdftotext is not installed";
    qtApp();
    unittest::TempFolder folder("reelkeep-print-");
    writeNineFilms(folder);
    Printing printing(folder, nullptr);
    printing.printFullList();
    printing.dialogs.queueMsg(MsgResult::Yes);
    printing.menu("mnuShort");
    qtview::QtPrintSpooler wide(folder.path().string(), [] { return nullptr; });
    wide.begin("Wide", {2026, 12, 12, 15, 30, 5});
    wide.page({{{{{1, "Reelkeep Vantor Edition", true, true}}}, {{{1, std::string(150, 'W')}}}}});
    wide.end();

    // pdftotext gives three decimals.
    const double margin = 10 / 25.4 * 72 - 0.001;
    for (const char* report : {"Print All Titles (Full List)", "Print All Titles (Abridged)", "Wide"}) {
        const auto pages = wordBoxes(folder.path() / (std::string(report) + " 2026-12-12 15.30.05.pdf"));
        ASSERT_FALSE(pages.empty()) << report;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const InkBox& b = pages[i];
            ASSERT_GT(b.right, 0) << report << " page " << i + 1 << " is blank";
            EXPECT_GE(b.left, margin) << report << " page " << i + 1;
            EXPECT_GE(b.top, margin) << report << " page " << i + 1;
            EXPECT_LE(b.right, b.paperWidth - margin) << report << " page " << i + 1;
            EXPECT_LE(b.bottom, b.paperHeight - margin) << report << " page " << i + 1;
        }
    }
    // The wide line fills the width between the margins.
    const auto widePage = wordBoxes(folder.path() / "Wide 2026-12-12 15.30.05.pdf");
    ASSERT_EQ(widePage.size(), 1u);
    EXPECT_GT(widePage[0].right, widePage[0].paperWidth - margin - 3);
}

// A report killed at any moment leaves no PDF cut short under a report's
// name: its PDF is there whole or not at all. The next run's first report
// clears away what the killed ones left half written, and nothing else: a
// PDF still being written, a person's file that looks like a leftover.
TEST(PrintToPdf, AKilledReportLeavesItsPdfWholeOrNoneAndTheNextReportNoLeftover) {
    qtApp();
    unittest::TempFolder folder("reelkeep-print-");
    platform::PrintPage page;
    for (int line = 0; line < 60; ++line)
        page.lines.push_back({{{1, "Film " + std::to_string(line) + std::string(70, 'x')}}});
    auto print = [&](const unittest::TempFolder& into, int second) {
        qtview::QtPrintSpooler spooler(into.path().string(), [] { return nullptr; });
        spooler.begin("Print All Titles (Full List)", {2026, 12, 12, 15, 30, second});
        for (int i = 0; i < 40; ++i) spooler.page(page);
        spooler.end();
    };
    auto pdf = [&](int second) {
        char time[32];
        std::snprintf(time, sizeof time, "2026-12-12 15.30.%02d.pdf", second);
        return std::string("Print All Titles (Full List) ") + time;
    };
    auto whole = [&](const std::string& name) {
        const std::string bytes = folder.read(name);
        return bytes.starts_with("%PDF-") && bytes.find("%%EOF", bytes.size() > 32 ? bytes.size() - 32 : 0) !=
                                                 std::string::npos;
    };
    // Timed in a folder of its own: the first report of a run into a folder
    // clears it, and that is to be the last one here.
    unittest::TempFolder timing("reelkeep-print-timing-");
    const auto began = std::chrono::steady_clock::now();
    print(timing, 0);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);

    std::mt19937 random(3);
    int killedPartWay = 0;
    for (int kill = 1; kill <= 25; ++kill) {
        const int killed = unittest::killPartWay([&] { print(folder, kill); }, took, random);
        ASSERT_GE(killed, 0);
        killedPartWay += killed;
        EXPECT_TRUE(!folder.exists(pdf(kill)) || whole(pdf(kill))) << "kill " << kill;
    }
    EXPECT_GT(killedPartWay, 0);

    const std::string notes = "notes.pdf.13598-0.tmp";
    folder.write(notes, "a person's own");
    platform::disk::Replacement running(folder.path("Print By Genre 2026-12-12 15.31.00.pdf"));
    ASSERT_EQ(running.error(), 0);
    print(folder, 59);
    EXPECT_EQ(folder.read(notes), "a person's own");
    std::size_t left = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name == notes || platform::disk::temporaryFor(name)) {
            ++left;
            continue;
        }
        EXPECT_TRUE(entry.path().extension() == ".pdf") << name;
        EXPECT_TRUE(whole(name)) << name;
    }
    EXPECT_EQ(left, 2u) << "the running report's file and the person's stay";
}

// Width in pixels of the first printed line of a page picture.
int firstLineWidth(const fs::path& png) {
    QImage image(QString::fromStdString(png.string()));
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int y = 0;
    auto rowInked = [&](int row) {
        for (int x = 0; x < image.width(); ++x)
            if (dark(x, row)) return true;
        return false;
    };
    while (y < image.height() && !rowInked(y)) ++y;
    int left = image.width(), right = -1;
    for (; y < image.height() && rowInked(y); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(x, y)) left = std::min(left, x), right = std::max(right, x);
    return right - left;
}

// A page of short lines after a page with one very wide line prints in the
// same type, not larger.
TEST(PrintToPdf, EveryPageOfAReportPrintsAtOneScale) {
    if (std::system("command -v pdftoppm >/dev/null") != 0) GTEST_SKIP() << "pdftoppm is not installed";
    qtApp();
    unittest::TempFolder folder("reelkeep-print-");
    QPrinter chosen(QPrinter::HighResolution);
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setOutputFileName(QString::fromStdString((folder.path() / "print.pdf").string()));
    qtview::QtPrintSpooler spooler(folder.path().string(), [&chosen] { return &chosen; });
    const platform::PrintLine title{{{1, "Reelkeep Vantor Edition Full List", true, false}}};
    const platform::PrintPage wide{{title, {{{1, std::string(150, 'W')}}}}};
    const platform::PrintPage narrow{{title, {{{1, "Alien"}}}}};

    spooler.begin("Scale Test", {2026, 12, 12, 15, 30, 5});
    spooler.page(wide);
    spooler.page(narrow);
    spooler.end();

    const fs::path pngs = folder.path() / "scale";
    ASSERT_EQ(pdfPages(folder.path() / "Scale Test 2026-12-12 15.30.05.pdf", pngs), 2);
    const int first = firstLineWidth(pngs.string() + "-1.png"), second = firstLineWidth(pngs.string() + "-2.png");
    EXPECT_GT(first, 20);
    EXPECT_NEAR(second, first, 2);
}

// The folder chooser's answer: `folder` chosen (gone into and taken, as a
// person does), or Cancel for none.
std::function<void(QFileDialog&)> chooseFolder(std::optional<fs::path> folder, QString* startedAt = nullptr) {
    return [folder, startedAt](QFileDialog& d) {
        if (startedAt) *startedAt = d.directory().absolutePath();
        if (!folder) return d.reject();
        d.setDirectory(QString::fromStdString(folder->string()));
        static_cast<QDialog&>(d).accept(); // QFileDialog's own accept() is protected
    };
}

// Where the system has a printer, Setup Printer is the printer dialog; a
// PDF chosen there asks for its folder next, and Cancel at either changes
// nothing.
TEST(PrintToPdf, SetupPrinterHoldsWhatWasChosenAndCancelChangesNothing) {
    qtApp();
    unittest::TempFolder folder("reelkeep-print-");
    qtview::QtPrinting printing(folder.path().string(), [] { return true; });
    qtview::QtDialogs dialogs(&printing);
    qttest::answerNextModal<QPrintDialog>([](QPrintDialog& d) { d.reject(); });
    EXPECT_FALSE(dialogs.choosePrinter());
    EXPECT_FALSE(printing.printerChosen());

    // With no CUPS here the dialog offers only "Print to File (PDF)".
    qttest::answerNextModal<QPrintDialog>([](QPrintDialog& d) { d.accept(); });
    qttest::answerNextModal<QFileDialog>(chooseFolder(std::nullopt));
    EXPECT_FALSE(dialogs.choosePrinter());
    EXPECT_FALSE(printing.printerChosen());

    // A set-up prints nothing: the button that takes it says OK, not Print.
    QStringList buttonTexts;
    qttest::answerNextModal<QPrintDialog>([&](QPrintDialog& d) {
        for (auto* button : d.findChildren<QPushButton*>())
            if (button->isVisible()) buttonTexts << button->text();
        d.accept();
    });
    qttest::answerNextModal<QFileDialog>(chooseFolder(folder.path()));
    EXPECT_TRUE(dialogs.choosePrinter());
    EXPECT_TRUE(buttonTexts.contains("OK")) << buttonTexts.join(",").toStdString();
    EXPECT_FALSE(buttonTexts.contains("&Print")) << buttonTexts.join(",").toStdString();
    EXPECT_TRUE(printing.printerChosen());
    const QString chosen = printing.printer().printerName() + "|" + printing.printer().outputFileName();

    qttest::answerNextModal<QPrintDialog>([](QPrintDialog& d) { d.reject(); });
    EXPECT_FALSE(dialogs.choosePrinter());
    EXPECT_TRUE(printing.printerChosen());
    EXPECT_EQ(printing.printer().printerName() + "|" + printing.printer().outputFileName(), chosen);
}

// With no printer, Setup Printer asks for the folder of the PDFs, starting
// where they go now; the reports go there from then on, and Cancel keeps
// the folder.
TEST(PrintToPdf, SetupPrinterWithNoPrinterChoosesTheFolderOfThePdfs) {
    qtApp();
    unittest::TempFolder folder("reelkeep-print-");
    fs::create_directory(folder.path() / "reports");
    const QString reports = QString::fromStdString((folder.path() / "reports").string());
    qtview::QtPrinting printing(folder.path().string(), [] { return false; });
    qtview::QtDialogs dialogs(&printing);
    QString startedAt;
    qttest::answerNextModal<QFileDialog>(chooseFolder(folder.path() / "reports", &startedAt));
    EXPECT_TRUE(dialogs.choosePrinter());
    EXPECT_EQ(startedAt.toStdString(), folder.path().string());
    EXPECT_EQ(printing.pdfFolder(), reports);

    qttest::answerNextModal<QFileDialog>(chooseFolder(std::nullopt, &startedAt));
    EXPECT_FALSE(dialogs.choosePrinter());
    EXPECT_EQ(startedAt, reports);
    EXPECT_EQ(printing.pdfFolder(), reports);
    EXPECT_FALSE(printing.printerChosen());

    printing.spooler().begin("Print By Genre", {2026, 12, 12, 15, 30, 5});
    printing.spooler().page({{{{{1, "Reelkeep Vantor Edition"}}}}});
    printing.spooler().end();
    EXPECT_TRUE(fs::exists(folder.path() / "reports" / "Print By Genre 2026-12-12 15.30.05.pdf"));
}

TEST(DeferredPrinting, SetupPrinterOpensTheDialogOfTheModuleBesideTheProgram) {
    qtApp();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    unittest::TempFolder folder("reelkeep-print-");
    const fs::path reports = folder.path() / "reports";
    fs::create_directory(reports);
    qtview::DeferredPrinting printing(folder.path().string(), REELKEEP_PRINT_MODULE_DIR);
    std::vector<std::string> told;
    printing.tellThrough([&told](const std::string& text, platform::MsgIcon) { told.push_back(text); });
    qtview::QtDialogs dialogs(&printing);
    for (bool accept : {false, true}) {
        qttest::answerNextModal<QFileDialog>(chooseFolder(accept ? std::optional(reports) : std::nullopt));
        EXPECT_EQ(dialogs.choosePrinter(), accept);
    }
    // The module's reports tell where their PDF went.
    printing.spooler().begin("Print By Genre", {2026, 12, 12, 15, 30, 5});
    printing.spooler().page({{{{{1, "Reelkeep Vantor Edition"}}}}});
    printing.spooler().end();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("\r\n" + reports.string() + "\r\n"), std::string::npos) << told[0];
}

TEST(DeferredPrinting, WithoutItsModuleNothingIsChosenAndAJobFailsSayingWhy) {
    qtApp();
    unittest::TempFolder empty("reelkeep-print-");
    qtview::DeferredPrinting printing(empty.path().string(), empty.path().string());
    qtview::QtDialogs dialogs(&printing);
    EXPECT_FALSE(dialogs.choosePrinter());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    try {
        printing.spooler().begin("Print All Titles (Full List)", {});
        ADD_FAILURE() << "the job began without Qt's printing";
    } catch (const platform::PrintError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Printing is not available: ")) << e.what();
    }
    EXPECT_NO_THROW(printing.spooler().abort());
}
