// Print By Director, Print By Stars and Print By Genre: the films of the
// title index that match a typed term, under a heading that names the
// director, star or genre of the first match. One procedure, three rows.
#include "reports/Reports.h"

#include "reports/ReportFrame.h"

#include "platform/text/VbText.h"
#include "platform/dialogs/MsgBox.h"
#include "records/Codes.h"

#include <array>
#include <optional>

namespace reports {

namespace {
using platform::InStr;
using platform::Num;
using platform::Tab;
using platform::Trim;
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
    int titleColumn;
    std::string_view titleText;
    int headingConstant;          // c of the heading column
    bool ruleAtPageBreak;
    std::string_view completionPrefix, completionTitle;
};

constexpr const char* kGenrePrompt =
    "Enter Genre. Use Abbr.\r\nAA   Action Adventure\r\nAD   Adult\r\nAN   Animation\r\nCO   Comedy\r\n"
    " See Genre List for more Abbrs.";
constexpr const char* kSpoolerNotice = "Please Wait Print Spooler is loading Files";

const std::array<SearchReport, 3> kReports{{
    {{"Print By Director", "Titlekem.Dat", 56, 38, false}, Kind::Director, "mnuDirector",
     "Director Search Print Program", true, "Enter Director's Last Name. To Print List: ",
     &app::MainState::DirectorTerm, 9, "Reelkeep Vantor Edition Directors List   ", 61, true,
     "End of file!   Please wait. ", kPrintTitle},
    {{"Print By Stars", "Titlekem.Dat", 56, 38, false}, Kind::Stars, "mnuStars", "Star Search Print Program", false,
     "Enter Star's Last Name. To Print List: ", &app::MainState::StarTerm, 9,
     "Reelkeep Vantor Edition Stars List   ", 61, false, "End of file!   Please wait. ", kPrintTitle},
    {{"Print By Genre", "Titlekem.Dat", 56, 38, false}, Kind::Genre, "mnuGenre", "Genre Search Print Program", true,
     kGenrePrompt, &app::MainState::GenreFilter, 8, "Reelkeep Vantor Edition Genre List   ", 62, true,
     "End of file! Please wait.  ", "Reelkeep Print Program"},
}};

// The report's own name of a genre code: the genre list's names, but
// "Musical" where the list says "Musicals".
std::optional<std::string> GenreNameOf(std::string_view code) {
    for (const auto& g : records::GenreCodes)
        if (g.code == code) return g.code == "MU" ? std::string("Musical") : std::string(g.name);
    return std::nullopt;
}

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
            if (auto name = GenreNameOf(s.GenreFilter)) {
                s.GenreName = *name;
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
        auto contains = [&](std::string_view field) {
            return static_cast<int>(InStr(UCase(Trim(s.RecBuf.field(field))), term));
        };
        std::string nameBox;
        switch (rep_.kind) {
        case Kind::Director:
            s.LastMatchPos = contains("Director");
            if (s.LastMatchPos == 0) return;
            nameBox = "txtDirector";
            break;
        case Kind::Genre:
            s.LastMatchPos = contains("Genre");
            if (s.LastMatchPos == 0) return;
            nameBox = "txtGenreList";
            break;
        case Kind::Stars: {
            int* positions[] = {&s.LastMatchPos, &s.Star2Pos, &s.Star3Pos, &s.Star4Pos, &s.Star5Pos, &s.Star6Pos};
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
        (rep_.kind == Kind::Director ? s.DirectorName : rep_.kind == Kind::Stars ? s.StarFound : s.GenreListName) =
            name;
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
        switch (rep_.kind) {
        case Kind::Director:
            p.Print({Tab{3}, "TOTAL FILM(S) DIRECTED BY " + UCase(s.DirectorName) + " IN YOUR COLLECTION IS " +
                                 std::to_string(s.HitCount) + "."});
            break;
        case Kind::Stars:
            p.Print({Tab{3}, "TOTAL FILM(S) STARRING " + UCase(s.StarFound) + " IN YOUR COLLECTION IS " +
                                 std::to_string(s.HitCount) + "."});
            ++r.LineCount;
            break;
        case Kind::Genre:
            p.Print({Tab{3}, "TOTAL ", s.GenreListName, " Films ", Num{s.HitCount}});
            break;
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
        const int headingAt = r.s.HeadingColumn + (rep_.kind == Kind::Genre ? 0 : 3);
        switch (rep_.kind) {
        case Kind::Director:
            p.FontBold = true;
            r.BlankLines(2);
            r.LineCount += 2;
            r.titleLine(rep_.titleColumn, rep_.titleText);
            r.LineCount += 6;
            r.LineCount += 1;
            r.BlankLines(1);
            p.Print({Tab{headingAt}, "Films Directed by ", name});
            r.LineCount += 2;
            break;
        case Kind::Stars:
            p.Print({Tab{headingAt}, "Films starring ", name});
            r.LineCount += 1;
            break;
        case Kind::Genre:
            p.FontBold = true;
            p.Print({Tab{headingAt}, "A list of ", name, " Films"});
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
        std::string named;
        switch (rep_.kind) {
        case Kind::Director: named = "No films directed by \"" + s.DirectorTerm + "\" found!"; break;
        case Kind::Stars: named = "No films Staring \"" + s.StarTerm + "\" found!"; break;
        case Kind::Genre:
            // A typed text that is no code is named as it was typed.
            named = "No  \"" + (genreKnown_ ? s.GenreName : typed_) + "\" genre found!";
            break;
        }
        r.f.notice(named, kPrintTitle);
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
    for (const auto& report : kReports) {
        if (report.menu != menu) continue;
        SearchSteps steps(report);
        Run(f, printer, report.values, steps);
    }
}

} // namespace reports
