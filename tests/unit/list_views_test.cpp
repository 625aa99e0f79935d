// The 20-row lists on catalogues too long to lay out in a scenario: page
// fills by the number of films that pass, paging forward and back, the genre
// filter, and damaged or lost indexes.

#include "catalogue_files.h"
#include "main_window_fixture.h"

#include "platform/forms/MenuItem.h"
#include "platform/forms/TextBox.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::MsgResult;
using unittest::Film;
using unittest::indexLine;
using unittest::recordBytes;

// Builds catalogues on disk with catalogue(), then drives the main window by menu and button and
// reads back the 20 title rows, the message texts shown and the program's variables.
class ListTest : public MainWindowTest {
protected:
    // Films stored as records 1..n in this order; `indexFile` lists them in
    // the same order (the tests give them in title order) and its count file
    // says how many. The titles index lists them too (a next page tests its
    // count); the other indexes are empty and counted "0".
    void catalogue(const std::vector<Film>& films, const std::string& indexFile = "DVDkem.Dat") {
        std::string records, index;
        for (std::size_t i = 0; i < films.size(); ++i) {
            records += recordBytes(films[i]);
            // Index lines name 1-based record numbers, so the line for films[i] points at record i
            // + 1, the order the records were written in.
            index += indexLine(films[i].title, static_cast<std::int64_t>(i) + 1);
        }
        writeFile("Movkem.Dat", records);
        // For 3 films and "DVDkem.Dat", DVDkem.Dat and Titlekem.Dat each get 3 lines and their
        // count files " 3\r\n", while Laserkem.Dat and VHSkem.Dat stay empty with " 0\r\n".
        for (std::string name : {"Titlekem", "DVDkem", "Laserkem", "VHSkem"}) {
            const bool listed = name + ".Dat" == indexFile || name == "Titlekem";
            writeFile(name + ".Dat", listed ? index : "");
            writeFile(name, listed ? " " + std::to_string(films.size()) + "\r\n" : " 0\r\n");
        }
        // Starts the program only after every file is written, so it opens the catalogue as built.
        start();
    }
    // Films "Film 01" ... of genre "DR" in DVD.
    static std::vector<Film> dramas(int count, int from = 1) {
        std::vector<Film> films;
        for (int n = from; n < from + count; ++n)
            films.push_back({"Film " + std::string(n < 10 ? "0" : "") + std::to_string(n), "DR", "D", "1990"});
        return films;
    }
    void chooseMenu(const char* name) { app().userMenu(main().menu(name)); }
    void click(const char* name) { app().userClick(main().control(name)); }
    std::vector<std::string> titles() {
        std::vector<std::string> rows;
        // Reads the title box of each of the 20 rows of the Text1 array, blank rows included.
        for (int i = 0; i < 20; ++i) rows.push_back(main().textBox("Text1", i).text());
        return rows;
    }
    // The titles a page shows: `names` in rows 0.., the rest blank.
    static std::vector<std::string> page(const std::vector<std::string>& names) {
        std::vector<std::string> rows = names;
        // Pads with empty strings to the 20 rows; any names past 20 are dropped.
        rows.resize(20);
        return rows;
    }
    static std::vector<std::string> titlesOf(const std::vector<Film>& films, std::size_t from, std::size_t count) {
        std::vector<std::string> names;
        // Stops at the end of `films`, so titlesOf(films, 40, 20) on 45 films gives just the 5
        // names of films 41 to 45.
        for (std::size_t i = from; i < from + count && i < films.size(); ++i) names.push_back(films[i].title);
        return names;
    }
    bool visible(const char* name) { return main().control(name).visible(); }
    // The message boxes shown since the last call, as their texts.
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const auto& d : dialogs.shown()) texts.push_back(d.text);
        // Clears the record so that each call returns only the boxes shown since the one before.
        dialogs.shown().clear();
        return texts;
    }
    // The state the tests expect once a list ends: no view mode, guard and position back to "0",
    // the paging buttons hidden, cmdNext shown again and row 0 hidden.
    void expectListEnded() {
        EXPECT_EQ(var("ViewMode"), "");
        EXPECT_EQ(var("ListGuard"), "0");
        EXPECT_EQ(var("IndexPos"), "0");
        EXPECT_FALSE(visible("cmdNext20"));
        EXPECT_FALSE(visible("cmdPrev20"));
        EXPECT_TRUE(visible("cmdNext"));
        EXPECT_FALSE(main().control("Text1", 0).visible());
    }
};

TEST_F(ListTest, APageFillsByTheFilmsThatPassAndTheEndBlanksTheRowsLeft) {
    struct Case {
        int passing;
        bool fullFirstPage;
        std::vector<std::string> lastPage; // the rows when "End of file!" shows
    };
    // An empty index is counted "0": the DVD list says so and lists all the same.
    const char* kNotSorted = "Records have not been sorted.  Records must be sorted before records can viewed!";
    const auto films21 = dramas(21);
    const Case cases[] = {
        {0, false, page({})},
        {19, false, page(titlesOf(films21, 0, 19))},
        {20, true, page({})},
        {21, true, page({"Film 21"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passing);
        // A film without a genre code after every fifth: never listed.
        std::vector<Film> films;
        for (const auto& film : dramas(c.passing)) {
            films.push_back(film);
            // Checked after each push, so a genre-less film follows the 5th, 10th, 15th drama:
            // sizes 5, 11, 17 and so on.
            if (films.size() % 6 == 5) films.push_back({film.title + " (no genre)", "", "D", "1990"});
        }
        catalogue(films);

        std::vector<std::string> expected{"End of file!"};
        // With no film passing, the "not sorted" notice comes before "End of file!".
        if (c.passing == 0) expected.insert(expected.begin(), kNotSorted);
        // One Ok reply per expected box, queued before the menu so that no box is left waiting.
        for (std::size_t i = 0; i < expected.size(); ++i) dialogs.queueMsg(MsgResult::Ok);
        chooseMenu("mnualldvd");
        // With 20 or 21 passing films the first page fills without a box, and only cmdNext20
        // reaches the end.
        if (c.fullFirstPage) {
            // dramas(20) gives the same 20 names, so this holds only if the genre-less films are
            // left out of the page.
            EXPECT_EQ(titles(), page(titlesOf(dramas(20), 0, 20)));
            EXPECT_TRUE(messages().empty());
            EXPECT_EQ(var("HitCount"), "20");
            EXPECT_TRUE(visible("cmdNext20") && visible("cmdPrev20"));
            EXPECT_FALSE(visible("cmdNext") || visible("cmdPrevious"));
            EXPECT_TRUE(main().control("Text3", 19).visible());
            click("cmdNext20");
        }
        EXPECT_EQ(messages(), expected);
        EXPECT_EQ(titles(), c.lastPage);
        EXPECT_EQ(dialogs.beeps(), 1);
        EXPECT_EQ(var("HitCount"), "20");
        expectListEnded();
        dialogs.resetBeeps();
        // Drops the program so that the next case's catalogue() starts a fresh one on the new
        // files.
        program_.reset();
    }
}

TEST_F(ListTest, AFormatListPagesForwardToItsEndAndBackToItsTop) {
    const auto films = dramas(45);
    catalogue(films);
    chooseMenu("mnualldvd");
    click("cmdNext20");
    EXPECT_EQ(titles(), page(titlesOf(films, 20, 20)));
    EXPECT_EQ(var("IndexPos"), "40");
    // The year, then the genre's name for "DR".
    EXPECT_EQ(main().textBox("Text2", 0).text(), "1990              Drama");
    EXPECT_EQ(main().textBox("Text3", 0).text(), "DVD");
    click("cmdPrev20");
    EXPECT_EQ(titles(), page(titlesOf(films, 0, 20)));
    EXPECT_EQ(var("IndexPos"), "1");
    EXPECT_EQ(var("CurrentRecord"), "1"); // the film of row 0, read last
    EXPECT_TRUE(messages().empty());
    dialogs.queueMsg(MsgResult::Ok);
    // Back from the top page shows "Top of file encountered!", beeps and ends the list.
    click("cmdPrev20");
    EXPECT_EQ(messages(), std::vector<std::string>{"Top of file encountered!"});
    EXPECT_EQ(dialogs.beeps(), 1);
    expectListEnded();

    chooseMenu("mnualldvd");
    click("cmdNext20");
    dialogs.queueMsg(MsgResult::Ok);
    // The third page holds films 41 to 45 and then ends with "End of file!".
    click("cmdNext20");
    EXPECT_EQ(titles(), page(titlesOf(films, 40, 5)));
    EXPECT_EQ(messages(), std::vector<std::string>{"End of file!"});
    expectListEnded();
}

TEST_F(ListTest, BackThenNextShowsNineteenFilmsOfThatPageAgain) {
    const auto films = dramas(45);
    catalogue(films);
    chooseMenu("mnualldvd");
    click("cmdNext20");
    click("cmdPrev20");
    click("cmdNext20");
    EXPECT_EQ(titles(), page(titlesOf(films, 1, 20)));
    EXPECT_TRUE(messages().empty());
}

TEST_F(ListTest, BackFillsOnlyFilmsThatPassEvenWhenTheEntryStandsInsideTheCode) {
    // "D" stands at the second letter of "AD": a film of another genre just
    // before the page's first film is still left out going back.
    std::vector<Film> films = dramas(45);
    for (auto& film : films) film.genre = "AD";
    // Placed at index 19, the comedy sits between "Film 19" and "Film 20". The first page is films
    // 01 to 20, and going back from page two must pass over it to give the same 20 rows.
    films.insert(films.begin() + 19, {"Film 19b", "CO", "D", "1990"});
    catalogue(films, "Titlekem.Dat");
    // Answers the genre prompt in lower case.
    dialogs.queueInput("d");
    chooseMenu("mnuFindAllGenre");
    click("cmdNext20");
    click("cmdPrev20");
    EXPECT_EQ(titles(), page(titlesOf(dramas(20), 0, 20)));
    EXPECT_EQ(var("HitCount"), "20");
}

TEST_F(ListTest, ALongIndexIsWalkedToItsEnd) {
    // Past the 32,767 lines a 16-bit line number could count.
    constexpr int kFilms = 33000;
    std::vector<Film> films(kFilms, Film{"Film", "", "D"});
    films.back() = {"Last film", "WE", "D", "2001"};
    catalogue(films, "Titlekem.Dat");
    dialogs.queueInput("we");
    dialogs.queueMsg(MsgResult::Ok);
    chooseMenu("mnuFindAllGenre");
    // The one match is listed in row 0 and the rest stay blank.
    EXPECT_EQ(titles(), page({"Last film"}));
    EXPECT_EQ(main().textBox("Text2", 0).text(), "2001              Western");
    EXPECT_EQ(dialogs.shown().back().text, "End of file!");
}

TEST_F(ListTest, ViewAllGenreKeepsTheFilmsWhoseCodeContainsTheEntry) {
    const std::vector<Film> films = {
        {"Alien", "SF", "D"}, {"Brazil", "dr", "V"}, {"Casablanca", "DR", "L"}, {"Dune", "AD", "D"},
        {"Eraserhead", "DO", "V"}, {"Fargo", "", "D"},
    };
    struct Case {
        const char* entry;
        std::vector<std::string> rows;
    };
    // "dr" finds both "dr" and "DR"; "D" finds every code holding a D anywhere ("AD", "DO"); a
    // leading space or an unknown code finds nothing, and "Fargo", with no genre, is never listed.
    const Case cases[] = {
        {"dr", {"Brazil", "Casablanca"}},
        {"D", {"Brazil", "Casablanca", "Dune", "Eraserhead"}},
        {" DR", {}},
        {"ZZ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        catalogue(films, "Titlekem.Dat");
        dialogs.queueInput(c.entry);
        dialogs.queueMsg(MsgResult::Ok);
        chooseMenu("mnuFindAllGenre");
        EXPECT_EQ(titles(), page(c.rows));
        const auto shown = dialogs.shown();
        // Exactly two boxes: the search prompt and the end notice.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].title, "Search");
        EXPECT_EQ(shown[0].text, "Enter Genre To Search:  Use 2 Letter Abreviation\rExamples\rAA  Action Adventure "
                                 "\rDR  Drama\rCO  Comedy\rupper or lower case");
        EXPECT_EQ(shown[1].text, "End of file!");
        expectListEnded();
        dialogs.shown().clear();
        program_.reset();
    }
}

TEST_F(ListTest, ViewAllTitlesListsFilmsWithoutAGenreOnItsFirstPageOnly) {
    std::vector<Film> films = dramas(40);
    // Genre-less films at index 2 (on the first page) and index 25 (the sixth of the second).
    films[2].genre = "";
    films[25].genre = "";
    catalogue(films, "Titlekem.Dat");
    chooseMenu("mnuAllTitles");
    EXPECT_EQ(titles(), page(titlesOf(films, 0, 20)));
    click("cmdNext20");
    std::vector<std::string> second = titlesOf(films, 20, 20);
    // Index 5 of the second page's slice is films[25], so that page lists 19 films.
    second.erase(second.begin() + 5);
    EXPECT_EQ(titles(), page(second));
    EXPECT_EQ(messages(), std::vector<std::string>{"End of file!"});
}

TEST_F(ListTest, OfTwoBlankTitlesLeadingAnIndexTheSecondIsListed) {
    std::vector<Film> films = dramas(3);
    films[0].title = "";
    films[1].title = "";
    catalogue(films);
    dialogs.queueMsg(MsgResult::Ok);
    chooseMenu("mnualldvd");
    // The first blank title is passed over; the second is listed as a blank row ahead of "Film
    // 03".
    EXPECT_EQ(titles(), page({"", "Film 03"}));
    // Row 0's details come from record 2, the second blank-titled film.
    EXPECT_EQ(main().textBox("Text2", 0).text(), "1990              Drama");
}

TEST_F(ListTest, DamagedIndexLinesArePassedOverWithoutReadingOutsideTheFile) {
    writeFile("Movkem.Dat", recordBytes({"Alien", "SF", "D"}) + recordBytes({"Brazil", "DR", "D"}));
    // Line by line: record 0, a good line, a number that is not one, record 3 in a two-record
    // file, another good line, then text with no line end.
    writeFile("DVDkem.Dat", indexLine("Zero", 0) + indexLine("Alien", 1) + std::string(40, 'X') + "  abc  \r\n" +
                                indexLine("Past the end", 3) + indexLine("Brazil", 2) + "Partial line");
    writeFile("DVDkem", " 5\r\n");
    start();
    // The partial line makes the count disagree: the DVD list says it is not
    // sorted and lists all the same.
    dialogs.queueMsg(MsgResult::Ok);
    // One Ok for each of the two boxes this list shows.
    dialogs.queueMsg(MsgResult::Ok);
    chooseMenu("mnualldvd");
    EXPECT_EQ(titles(), page({"Alien", "Brazil"}));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Records have not been sorted.  Records must be sorted before records can viewed!",
                              "End of file!"}));
    expectListEnded();
}

TEST_F(ListTest, NextOrBackOnAListWhoseIndexWasClosedOrReplacedEndsTheList) {
    catalogue(dramas(45));
    struct Case {
        const char* what;
        std::function<void(app::Program&)> meanwhile;
        const char* button;
    };
    const Case cases[] = {
        {"a search closed it", [](app::Program& p) { p.files().close(2); }, "cmdNext20"},
        {"a search closed it", [](app::Program& p) { p.files().close(2); }, "cmdPrev20"},
        {"another index opened", [](app::Program& p) {
             p.files().close(2);
             (void)p.files().openRandom(2, "VHSkem.Dat", 49);
         }, "cmdNext20"},
        {"a sort run", [this](app::Program&) { chooseMenu("mnuSort"); }, "cmdNext20"},
        {"a sort run", [this](app::Program&) { chooseMenu("mnuSort"); }, "cmdPrev20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " / " + c.button);
        chooseMenu("mnualldvd");
        // Changes the index behind the open list before the paging button is pressed.
        c.meanwhile(*program_);
        click(c.button);
        // The current record stays at 1, the film of row 0, so the page is not read again.
        EXPECT_EQ(var("CurrentRecord"), "1");
        EXPECT_TRUE(messages().empty());
        expectListEnded();
    }
}

} // namespace
