// reelkeep-print-bench [RECORDS]
//
// Times Print All Titles (Full List) over a generated catalogue of 10,000
// records (or the number given), sorted first: once recorded only (the job
// kept as pages of lines, no renderer) and once drawn by Qt into a PDF. Each
// is the best of three, the PDF's in turn with its anchor's; the pages of
// the job and the PDF's size are printed beside the times. The anchor of the PDF is the least Qt's drawing of the
// same pages costs: each line of the recorded job drawn as plain text in
// Liberation Mono at 12 points into a PDF, page by page, with nothing
// measured or scaled; the ratio shows what the report adds to Qt's own
// drawing. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM names
// another, so that it needs no display.
#include "BenchSupport.h"

#include "app/Program.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"
#include "platform/printer/PrintJob.h"
#include "qtview/QtPrintSpooler.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kRepeats = 3;

struct Outcome {
    double milliseconds = 0;
    std::size_t pages = 0;
    fs::path pdf; // where the job was drawn, if it was
};

// One full list in a program started in `folder`; with `pdf` set, drawn
// into a PDF in that folder; with `keep` set, the job is copied there.
Outcome printFullList(const fs::path& folder, bool pdf, platform::PrintJob* keep = nullptr) {
    platform::ScriptedDialogs dialogs;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((folder / "print.pdf").string()));
    qtview::QtPrintSpooler spooler(folder.string(), [&printer] { return &printer; });
    app::Program program({.folder = folder.string(),
                          .programFolder = ".",
                          .dialogs = &dialogs,
                          .spooler = pdf ? &spooler : nullptr});
    program.startMain();
    dialogs.queueMsg(platform::MsgResult::Yes);
    dialogs.queueMsg(platform::MsgResult::Ok);
    const auto start = bench::Clock::now();
    program.app().userMenu(program.mainWindow().menu("mnuAll"));
    const double ms = bench::millisecondsSince(start);
    const auto* job = program.printer().lastJob();
    if (!job)
        bench::fail(pdf ? "Print All Titles (Full List) into a PDF" : "Print All Titles (Full List), recorded only",
                    dialogs.shown().empty() ? "it printed nothing and said nothing" : dialogs.shown().back().text);
    if (keep) *keep = *job;
    return {ms, job->pages.size(), pdf ? fs::path(spooler.destination().toStdString()) : fs::path()};
}

// The anchor: the job's lines drawn as they stand into `pdf`.
double drawPlainly(const platform::PrintJob& job, const fs::path& pdf) {
    const auto start = bench::Clock::now();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    QPainter painter(&printer);
    QFont font("Liberation Mono");
    font.setPointSize(12);
    painter.setFont(font);
    const int lineHeight = QFontMetrics(font, &printer).lineSpacing();
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        if (p > 0) printer.newPage();
        int y = lineHeight;
        for (const auto& line : job.pages[p].lines) {
            painter.drawText(0, y, QString::fromLatin1(platform::LineText(line).c_str()));
            y += lineHeight;
        }
    }
    if (!painter.end()) bench::fail("drawing the anchor's PDF " + pdf.string(), "Qt's painter could not end it");
    return bench::millisecondsSince(start);
}

Outcome best(const fs::path& folder, bool pdf) {
    Outcome b;
    b.milliseconds = bench::best(
        [&] {
            const Outcome o = printFullList(folder, pdf);
            b.pages = o.pages; // the same in every run
            b.pdf = o.pdf;
            return o.milliseconds;
        },
        kRepeats);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    // Headless as the tests are, so that it runs where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const std::int64_t records = argc > 1 ? std::atoll(argv[1]) : 10000;
    const bench::CatalogueFolder catalogue("reelkeep-print-bench", records);
    const fs::path& folder = catalogue.path();
    {
        platform::ScriptedDialogs dialogs;
        app::Program program({.folder = folder.string(), .programFolder = ".", .dialogs = &dialogs});
        program.startMain();
        dialogs.shown().clear();
        program.app().userMenu(program.mainWindow().menu("mnuSort"));
        if (!dialogs.shown().empty()) bench::fail("the Sort before the reports", dialogs.shown().back().text);
    }

    const bench::PeakMemory memory;
    const Outcome recorded = best(folder, false);
    const double recordedPeak = memory.peakMegabytes();
    // The PDF's peak memory from a run of its own; its time from runs in
    // turn with its anchor's.
    const bench::PeakMemory drawnMemory;
    Outcome drawn = printFullList(folder, true);
    const double drawnPeak = drawnMemory.peakMegabytes();
    platform::PrintJob job;
    (void)printFullList(folder, false, &job);
    const auto [drawnMs, plain] = bench::bestInTurn(
        [&] {
            drawn = printFullList(folder, true);
            return drawn.milliseconds;
        },
        [&] { return drawPlainly(job, folder / "plain.pdf"); }, kRepeats);
    std::printf("full list of %lld records, %zu pages\n", static_cast<long long>(records), recorded.pages);
    std::printf("  recorded only:    %8.1f ms  (goal: under 200 ms), peak memory %.1f MB\n", recorded.milliseconds,
                recordedPeak);
    std::printf("  drawn into a PDF: %8.1f ms  (goal: under 3000 ms), %zu pages, %.1f MB, peak memory %.1f MB\n",
                drawnMs, drawn.pages, static_cast<double>(fs::file_size(drawn.pdf)) / 1e6, drawnPeak);
    std::printf("  its lines drawn plainly by Qt into a PDF (the anchor): %8.1f ms\n", plain);
    std::printf("  drawn/anchor %.2fx\n", drawnMs / plain);
    return 0;
}
