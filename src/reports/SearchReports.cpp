// Print By Director, Print By Stars and Print By Genre: the films of the
// title index that match a typed term, under a heading that names the
// director, star or genre of the first match. One procedure, three rows.
#include "reports/Reports.h"

#include "reports/ReportFrame.h"

#include "platform/text/VbText.h"
#include "browse/FieldMatch.h"
#include "browse/FindByGenre.h"
#include "platform/dialogs/MsgBox.h"

#include <array>

namespace reports {

namespace {
using platform::Num;
using platform::Tab;
using platform::UCase;

enum class Kind { Director, Stars, Genre };

struct SearchReport {
    ReportValues values;
    Kind kind;
    std::string_view menu;
    std::string_view head;
    bool setsTitleView;           // ViewMode "Title"; else it keeps its value
    std::string_view prompt;
    std::string app::MainState::*term;
    std::string app::MainState::*name; // the matched film's name, for heading and totals
    std::string_view nameBox;     // where the name is read; the star report names its box per film
    int titleColumn;
    std::string_view titleText;
    std::string_view headingBefore, headingAfter;
    int headingOffset;            // the heading stands this far right of HeadingColumn
    int headingConstant;          // c of the heading column
    bool ruleAtPageBreak;
    std::string_view totalsBefore; // director and stars: then the name in capitals and the count
    std::string_view noMatchBefore, noMatchAfter;
    std::string_view completionPrefix, completionTitle;
};

constexpr const char* kGenrePrompt =
    "Enter Genre. Use Abbr.\r\nAA   Action Adventure\r\nAD   Adult\r\nAN   Animation\r\nCO   Comedy\r\n"
    " See Genre List for more Abbrs.";
constexpr const char* kSpoolerNotice = "Please Wait Print Spooler is loading Files";

const std::array<SearchReport, 3> kReports{{
    {.values = {"Print By Director", "Title", 56, 38, false},
     .kind = Kind::Director,
     .menu = "mnuDirector",
     .head = "Director Search Print Program",
     .setsTitleView = true,
     .prompt = "Enter Director's Last Name. To Print List: ",
     .term = &app::MainState::DirectorTerm,
     .name = &app::MainState::DirectorName,
     .nameBox = "txtDirector",
     .titleColumn = 9,
     .titleText = "Reelkeep Vantor Edition Directors List   ",
     .headingBefore = "Films Directed by ",
     .headingAfter = "",
     .headingOffset = 3,
     .headingConstant = 61,
     .ruleAtPageBreak = true,
     .totalsBefore = "TOTAL FILM(S) DIRECTED BY ",
     .noMatchBefore = "No films directed by \"",
     .noMatchAfter = "\" found!",
     .completionPrefix = "End of file!   Please wait. ",
     .completionTitle = kPrintTitle},
    {.values = {"Print By Stars", "Title", 56, 38, false},
     .kind = Kind::Stars,
     .menu = "mnuStars",
     .head = "Star Search Print Program",
     .setsTitleView = false,
     .prompt = "Enter Star's Last Name. To Print List: ",
     .term = &app::MainState::StarTerm,
     .name = &app::MainState::StarFound,
     .nameBox = "", // the star box named for each film
     .titleColumn = 9,
     .titleText = "Reelkeep Vantor Edition Stars List   ",
     .headingBefore = "Films starring ",
     .headingAfter = "",
     .headingOffset = 3,
     .headingConstant = 61,
     .ruleAtPageBreak = false,
     .totalsBefore = "TOTAL FILM(S) STARRING ",
     .noMatchBefore = "No films Staring \"",
     .noMatchAfter = "\" found!",
     .completionPrefix = "End of file!   Please wait. ",
     .completionTitle = kPrintTitle},
    {.values = {"Print By Genre", "Title", 56, 38, false},
     .kind = Kind::Genre,
     .menu = "mnuGenre",
     .head = "Genre Search Print Program",
     .setsTitleView = true,
     .prompt = kGenrePrompt,
     .term = &app::MainState::GenreFilter,
     .name = &app::MainState::GenreListName,
     .nameBox = "txtGenreList",
     .titleColumn = 8,
     .titleText = "Reelkeep Vantor Edition Genre List   ",
     .headingBefore = "A list of ",
     .headingAfter = " Films",
     .headingOffset = 0,
     .headingConstant = 62,
     .ruleAtPageBreak = true,
     .totalsBefore = "", // its totals line has a form of its own
     .noMatchBefore = "No  \"",
     .noMatchAfter = "\" genre found!",
     .completionPrefix = "End of file! Please wait.  ",
     .completionTitle = "Reelkeep Print Program"},
}};

class SearchSteps : public ReportSteps {
public:
    explicit SearchSteps(const SearchReport& report) : rep_(report) {}

    bool start(ReportRun& r) override {
        auto& s = r.s;
        s.HitCount = 0;
        if (rep_.setsTitleView) s.ViewMode = "Title";
        r.f.ctl("lblHead").setCaption(std::string(rep_.head));
        s.PageNo = 1;
        s.MatchCount = 0;
        typed_ = platform::InputBox(r.f.app, std::string(rep_.prompt), kPrintTitle);
        // An empty answer ends the command; the term the searches share
        // stays as it was, so Match goes on with it.
        if (typed_.empty()) {
            s.ViewMode.clear();
            return false;
        }
        s.*rep_.term = UCase(typed_);
        if (rep_.kind == Kind::Genre) {
            genreKnown_ = false;
            // The genre list's own name of the code: "Musical" where the
            // name box says "Musicals".
            if (const std::string name = browse::GenreNameOf(s.GenreFilter); !name.empty()) {
                s.GenreName = name;
                genreKnown_ = true;
            }
        }
        return true;
    }

    void pageStart(ReportRun& r) override {
        auto& p = r.printer;
        switch (rep_.kind) {
        case Kind::Director:
            // The first page starts with the first match; later pages with
            // the continuation header.
            if (r.s.PageNo == 1) return;
            p.FontBold = true;
            r.BlankLines(2);
            p.Print({Tab{15}, "Reelkeep Vantor Edition Directors List"});
            r.LineCount += 3;
            r.BlankLines(1);
            return;
        case Kind::Stars:
            r.setFont();
            p.FontBold = true;
            r.LineCount += 2;
            r.BlankLines(2);
            r.titleLine(rep_.titleColumn, rep_.titleText);
            r.LineCount += 6;
            r.BlankLines(2);
            r.LineCount += 2;
            return;
        case Kind::Genre:
            if (r.s.HitCount > 0) r.f.ctl("lblHead").setCaption(kSpoolerNotice);
            r.BlankLines(2);
            r.setFont();
            p.FontBold = true;
            r.titleLine(rep_.titleColumn, rep_.titleText);
            r.LineCount += 6;
            r.LineCount += 1;
            r.BlankLines(1);
            return;
        }
    }

    void film(ReportRun& r) override {
        auto& s = r.s;
        auto& f = r.f;
        auto& p = r.printer;
        const std::string& term = s.*rep_.term;
        auto contains = [&](std::string_view field) { return browse::FieldPosition(s.RecBuf.field(field), term); };
        std::string nameBox(rep_.nameBox);
        switch (rep_.kind) {
        case Kind::Director:
        case Kind::Genre:
            s.LastMatchPos = contains(rep_.kind == Kind::Director ? "Director" : "Genre");
            if (s.LastMatchPos == 0) return;
            break;
        case Kind::Stars: {
            const auto positions = s.starPositions();
            for (int* pos : positions) *pos = 0;
            // A box is tested only when the box before it did not hold the term.
            for (int i = 0; i < 6; ++i) {
                if (i > 0 && *positions[i - 1] > 0) continue;
                *positions[i] = contains("Star" + std::to_string(i + 1));
            }
            for (int i = 0; i < 6; ++i)
                if (*positions[i] > 0) nameBox = "txtStar" + std::to_string(i + 1);
            if (nameBox.empty()) return;
            break;
        }
        }

        ++s.MatchCount;
        f.ShowRecord();
        const std::string name = Trimmed(f, nameBox);
        s.*rep_.name = name;
        s.NameLen = static_cast<int>(name.size());
        s.HeadingColumn = static_cast<int>(platform::RoundHalfEven((rep_.headingConstant - s.NameLen) / 2.0));
        if (rep_.kind == Kind::Stars) f.ctl("lblHead").setCaption(kSpoolerNotice);
        if (rep_.kind == Kind::Director) r.setFont();
        if (s.MatchCount == 1) firstMatch(r, name);

        p.FontBold = true;
        p.Print({Tab{3}, Trimmed(f, "txtTitle"), Tab{43}, Trimmed(f, "txtYear"), Tab{50},
                 f.box("txtGenreList").text(), Tab{72}, f.box("txtFormat").text()});
        ++r.LineCount;
        ++s.HitCount;
        r.pageBreakTest();
    }

    void beforeFooter(ReportRun& r) override {
        if (!rep_.ruleAtPageBreak) return;
        r.rule();
        ++r.LineCount;
    }

    void end(ReportRun& r) override {
        auto& s = r.s;
        auto& f = r.f;
        auto& p = r.printer;
        if (s.HitCount == 0) {
            noMatch(r);
            return;
        }
        f.beep();
        p.Print({});
        ++r.LineCount;
        p.FontBold = true;
        if (rep_.kind == Kind::Genre) {
            p.Print({Tab{3}, "TOTAL ", s.GenreListName, " Films ", Num{s.HitCount}});
        } else {
            p.Print({Tab{3}, std::string(rep_.totalsBefore) + UCase(s.*rep_.name) + " IN YOUR COLLECTION IS " +
                                 std::to_string(s.HitCount) + "."});
            // Only the star report counts its totals line.
            if (rep_.kind == Kind::Stars) ++r.LineCount;
        }
        r.BlankLines(kFooterLine - r.LineCount);
        r.footer();
        p.EndDoc();
        p.FontBold = false;
        r.complete(rep_.completionPrefix, " page to print.", rep_.completionTitle);
    }

private:
    void firstMatch(ReportRun& r, const std::string& name) {
        auto& p = r.printer;
        auto heading = [&] {
            p.Print({Tab{r.s.HeadingColumn + rep_.headingOffset}, rep_.headingBefore, name, rep_.headingAfter});
        };
        switch (rep_.kind) {
        case Kind::Director:
            p.FontBold = true;
            r.BlankLines(2);
            r.LineCount += 2;
            r.titleLine(rep_.titleColumn, rep_.titleText);
            r.LineCount += 6;
            r.LineCount += 1;
            r.BlankLines(1);
            heading();
            r.LineCount += 2;
            break;
        case Kind::Stars:
            heading();
            r.LineCount += 1;
            break;
        case Kind::Genre:
            p.FontBold = true;
            heading();
            r.LineCount += 5;
            p.Print({});
            r.LineCount += 1;
            break;
        }
        if (rep_.kind != Kind::Genre) p.Print({});
        p.FontUnderline = true;
        p.Print({Tab{3}, "Title" + std::string(35, ' ') + "Date" + std::string(3, ' ') + "Genre" +
                             std::string(17, ' ') + "Format "});
        r.LineCount += 1;
        p.FontUnderline = false;
        p.Print({});
    }

    // Nothing matched: whatever the page start printed is given up with the
    // job, so the next report starts on a clean page.
    void noMatch(ReportRun& r) {
        auto& s = r.s;
        r.printer.KillDoc();
        // The genre report names the genre; a typed text that is no code is
        // named as it was typed.
        const std::string named = rep_.kind != Kind::Genre ? s.*rep_.term : genreKnown_ ? s.GenreName : typed_;
        r.f.notice(std::string(rep_.noMatchBefore) + named + std::string(rep_.noMatchAfter), kPrintTitle);
        r.f.files.close(2);
        s.IndexPos = 0;
        r.f.cmdReset_Click();
    }

    const SearchReport& rep_;
    std::string typed_;
    bool genreKnown_ = false;
};
} // namespace

void PrintSearch(app::MainForm& f, platform::Printer& printer, std::string_view menu) {
    RunForMenu<SearchSteps>(f, printer, kReports, menu);
}

} // namespace reports
