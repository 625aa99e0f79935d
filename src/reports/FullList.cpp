// Print All Titles (Full List): every film of the title index as a block of
// five or six lines, eight films with a format line to a page.
#include "reports/Reports.h"

#include "reports/ReportFrame.h"

#include "platform/text/VbText.h"

#include <array>

namespace reports {

namespace {
using platform::Num;
using platform::Tab;

const ReportValues kFullList{"Print All Titles (Full List)", "Title", 55, 38, true};

constexpr const char* kQuestion =
    "If you have added any new records be sure to sort files before printing!\n\n"
    "Are you sure you want to print all titles? The full list will take ";

// The format line by the word in txtFormat; the texts differ row by row.
struct FormatLine {
    std::string_view word, before, after, thirdColumnText, sound;
    std::string_view thirdColumnBox; // printed after thirdColumnText, when set
};
// Matched on the exact txtFormat text. A film whose format is none of these three gets no format
// line, so it takes five lines instead of six.
constexpr std::array<FormatLine, 3> kFormatLines{{
    {"DVD", "DVD ", "Disc(s)", "DVD Disc", "SND", ""},
    {"Laser", "Laser ", " Disc(s)", "", "SND: ", "txtCLV1"},
    {"VHS", "VHS ", " Cass(s).", "Cass# ", "SND: ", "txtCassNo"},
}};

class FullList : public ReportSteps {
public:
    bool start(ReportRun& r) override {
        auto& s = r.s;
        s.ViewMode = "Title";
        r.f.ctl("lblHead").setCaption("All Titles Full List Print Program");
        // Estimates eight films to a page from RecordCount. 20 records give 2.5, shown as " 2.5"
        // with " pages to print."; 5 records give 0.625, which estimate shows as 1 page.
        r.estimate(static_cast<double>(s.RecordCount) / 8);
        s.PageNo = 1;
        s.HitCount = 0;
        return r.confirm(kQuestion);
    }

    // A fixed charge of eight lines for the page top, whatever the lines printed below amount to.
    void pageStart(ReportRun& r) override {
        auto& p = r.printer;
        r.BlankLines(1);
        p.FontBold = true;
        r.setFont();
        r.titleLine(4, "Reelkeep Vantor Edition All Titles Full List  ");
        p.Print({});
        r.rule();
        r.LineCount += 8;
        p.FontBold = false;
    }

    void film(ReportRun& r) override {
        auto& f = r.f;
        auto& p = r.printer;
        f.ShowRecord();
        // Rating and Awards go straight from the record buffer into their boxes, which the lines
        // below then read.
        f.box("txtRating").setText(r.s.RecBuf.field("Rating"));
        f.box("txtAwards").setText(r.s.RecBuf.field("Awards"));
        auto box = [&](std::string_view name) { return Trimmed(f, name); };

        p.FontBold = true;
        p.Print({Tab{3}, box("txtTitle"), Tab{34}, box("txtDirector"), " (Dir.)", Tab{72}, "REC #",
                 std::to_string(r.s.CurrentRecord)});
        ++r.s.HitCount;
        p.Print({Tab{3}, box("txtStar1"), Tab{34}, box("txtStar2"), Tab{64}, box("txtTime"), " mins.", Tab{73},
                 f.box("txtYear").text()});
        p.Print({Tab{3}, box("txtStar3"), Tab{34}, box("txtStar4"), Tab{64}, box("txtColor1"), Tab{70},
                 box("txtLetter")});
        p.Print({Tab{3}, box("txtStar5"), Tab{34}, box("txtStar6"), Tab{64}, box("txtGenreList")});
        r.LineCount += 4;
        for (const auto& row : kFormatLines) {
            if (f.box("txtFormat").text() != row.word) continue;
            // Laser gives the trimmed txtCLV1 alone, VHS gives "Cass# " and the trimmed txtCassNo,
            // and DVD gives just "DVD Disc".
            const std::string third =
                std::string(row.thirdColumnText) + (row.thirdColumnBox.empty() ? "" : box(row.thirdColumnBox));
            p.Print({Tab{3}, "Label:", box("txtLabel"), Tab{25}, row.before, box("txtNumReel"), row.after, Tab{43},
                     "MPAA :", box("txtRating"), Tab{55}, third, Tab{70}, row.sound, box("txtSound")});
            ++r.LineCount;
        }
        p.FontUnderline = true;
        p.Print({Tab{3}, "Notes/Awards: ", f.box("txtAwards").text(), Tab{77}, ":  "});
        ++r.LineCount;
        p.FontBold = false;
        p.FontUnderline = false;
        // With 55 lines to a page and eight charged at its top, six-line films break the page
        // after the eighth film (8+6×8=56), and five-line films break it after the tenth
        // (8+5×10=58).
        r.pageBreakTest();
    }

    // Unlike the abridged lists, the totals are followed straight by the page number, with no
    // padding to kFooterLine.
    void end(ReportRun& r) override {
        auto& p = r.printer;
        p.Print({});
        p.FontBold = true;
        p.Print({Tab{3}, "TOTAL FILM(S) IN LIBRARY", "  ", Num{r.s.HitCount}});
        p.Print({});
        r.footer();
        p.FontBold = false;
        p.EndDoc();
        r.f.beep();
        r.complete("End of file!   please wait. ", " Page to print.", kPrintTitle);
    }
};
} // namespace

void mnuAll_Click(app::MainForm& f, platform::Printer& printer) {
    FullList steps;
    Run(f, printer, kFullList, steps);
}

} // namespace reports
