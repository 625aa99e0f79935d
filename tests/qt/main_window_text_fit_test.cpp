// Every label, button and option of the main window, with every caption the
// program puts into it, must show its whole text in the box it was designed
// with: wrapped at the box's width, the text may need no more lines than the
// box's height holds, and a button's caption must fit on its one line.
#include "app/MainForm.h"
#include "qtview/Convert.h"
#include "records/AutoSaveNotes.h"
#include "records/Codes.h"
#include "ui/frmPage1.h"
#include "shown_main_window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {


struct Caption {
    std::string control;
    std::string text;
    double fontSize = 0; // 0: the designed size
};

// The captions the procedures write, at their longest: notes, heads, the
// counts line of a catalogue of 20,000 films and the sort engine's figures.
std::vector<Caption> runTimeCaptions() {
    std::vector<Caption> out = {
        {"lblSorting", "You are inputting onto page 1.   When all entries on this page are complete,  page 2  will "
                       "come up automatically."},
        {"lblSorting", "\r\n\r\n          Save Work When Finished!"},
        {"lblSorting", "Save Work When Finished!"},
        {"lblSorting", "\n\rThank You ! Your work has been saved.\n\rYou are being returned to page 1."},
        {"lblSorting", "               This Record Has Been Deleted!                         To Write a New Record "
                       "Click The New Button or Alt W "},
        {"lblSorting", app::kAutoSaveNote, 14},
        {"lblSorting", app::kAutoSaveOffNotice},
        {"lblSorting", "\n\rSorting Titles"},
        {"lblSorting", "\n\rSorting Lasers"},
        {"lblHead", "To write a new record click \"New\" button or ALT \"W\""},
        {"lblHead", "To Write A New Record Click New or press Alt W "},
        {"lblHead", "Please wait print spooler is loading files."},
        {"lblHead", "Viewing All Laser Titles Alphabetically"},
        {"lblHead", "    Viewing All Titles Alphabetically"},
        {"lblHead", "All Titles Full List Print Program"},
        {"lblHead", "Reelkeep Vantor Edition Print Program"},
        {"lblPage", "PAGE 1"},
        {"lblPage", "PAGE 2"},
        {"lblNumrec", " 20000"},
        {"lblRetcode", " 0"},
    };
    for (const auto& genre : records::GenreCodes) {
        const std::string name(genre.name);
        out.push_back({"lblHead", "Viewing Files For " + name + "  Alphabetically"});
        out.push_back({"lblHead", "Viewing All " + name + " Files Alphabetically"});
    }
    app::MainState counts;
    counts.TitleCount = "20000";
    counts.DVDCount = "12000";
    counts.LaserCount = "3000";
    counts.VHSCount = "5000";
    for (const char* gap : {" ", "  "}) out.push_back({"lblsorted", app::CountsLine(counts, gap)});
    return out;
}

// Lines of a label's caption wrapped at `width` pixels, laid out as the view
// draws labels (rich text that keeps every blank).
int wrappedLines(const std::string& caption, const QFont& font, int width) {
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setHtml(qtview::labelRichText(caption));
    doc.setTextWidth(width);
    doc.documentLayout()->documentSize(); // lays the text out
    int lines = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) lines += b.layout()->lineCount();
    return lines;
}

// A line shows when its baseline lies inside the box; the first needs the
// font's ascent, each further one a line spacing more.
int linesHeld(const QFont& font, int height) {
    const QFontMetrics m(font);
    if (height < m.ascent()) return 1;
    return 1 + (height - m.ascent()) / m.lineSpacing();
}

QString withoutAccessMark(const std::string& caption) {
    QString text = qtview::captionText(caption);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

class MainWindowTextFit : public ::testing::Test {
protected:
    // Writes the caption into the model and checks what the view shows of it.
    void expectFits(const Caption& c) {
        auto& control = shown_.w().control(c.control);
        const forms::Font designed = control.font();
        if (c.fontSize > 0) control.setFontSize(c.fontSize);
        control.setCaption(c.text);
        // A control hidden so far gets its widget when it first shows.
        control.setVisible(true);
        QApplication::processEvents();
        expectShownWhole(control, c.control + " \"" + c.text + "\"");
        control.setFont(designed);
    }

    // The caption as the control shows it now, in the font it has now.
    void expectShownWhole(forms::Control& control, const std::string& what) {
        QWidget* shown = shown_.view->widget(control);
        ASSERT_NE(shown, nullptr) << what;
        const int width = shown_.view->scale().px(control.width());
        const int height = shown_.view->scale().px(control.height());
        const QFont font = shown->font();
        const std::string& text = control.caption();
        switch (control.kind()) {
        case forms::ControlKind::Label:
            EXPECT_LE(wrappedLines(text, font, width), linesHeld(font, height)) << what;
            break;
        case forms::ControlKind::CommandButton: {
            // The button's frame and a pixel of air on either side.
            const int room = width - 2 * shown->style()->pixelMetric(QStyle::PM_ButtonMargin) / 2 - 4;
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(withoutAccessMark(text)), room) << what;
            break;
        }
        case forms::ControlKind::OptionButton: {
            const int indicator = shown->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, shown) +
                                  shown->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, shown);
            EXPECT_LE(indicator + QFontMetrics(font).horizontalAdvance(withoutAccessMark(text)), width) << what;
            break;
        }
        default: FAIL() << what << ": not a label, button or option";
        }
    }

    // What a person sees once the program has handled an input: every label,
    // button and option showing, at the font size a procedure left it in.
    void expectEveryShownCaptionWhole(const std::string& after) {
        QApplication::processEvents();
        for (const auto& control : shown_.w().controls()) {
            const auto kind = control->kind();
            const bool captioned = kind == forms::ControlKind::Label || kind == forms::ControlKind::CommandButton ||
                                   kind == forms::ControlKind::OptionButton;
            if (!captioned || !control->effectivelyVisible() || control->caption().empty()) continue;
            expectShownWhole(*control, after + ": " + control->displayName() + " \"" + control->caption() +
                                           "\" at " + std::to_string(control->font().size) + " points");
        }
    }

    qttest::ShownMainWindow shown_;
};

TEST_F(MainWindowTextFit, EveryDesignedCaptionFitsItsBox) {
    int checked = 0;
    for (const auto& def : ui::frmPage1Def().controls) {
        const bool captioned = def.kind == forms::ControlKind::Label ||
                               def.kind == forms::ControlKind::CommandButton ||
                               def.kind == forms::ControlKind::OptionButton;
        if (!captioned || def.text.empty()) continue;
        expectFits({std::string(def.name), std::string(def.text)});
        ++checked;
    }
    EXPECT_GE(checked, 40);
}

TEST_F(MainWindowTextFit, EveryCaptionTheProceduresWriteFitsItsBox) {
    for (const auto& caption : runTimeCaptions()) expectFits(caption);
}

// Page 2 of an entry with Auto Save on puts the message label into 14-point
// type, and nothing sets it back: the notes written later, with the switches
// turned in between, must still show whole at the size the label has then.
TEST_F(MainWindowTextFit, EveryCaptionShowsWholeAtTheFontSizeTheProceduresLeave) {
    auto& app = shown_.app();
    auto& w = shown_.w();
    auto click = [&](const char* name) { app.userClick(w.control(name)); };
    auto autoSave = [&](platform::MsgResult answer) {
        shown_.dialogs.queueMsg(answer);
        app.userMenu(w.menu("mnuAutoSave"));
        ASSERT_EQ(w.textBox("txtAutoSave").text(),
                  answer == platform::MsgResult::Yes ? "Auto Save On" : "Auto Save Off");
    };
    auto expectNotice = [&](const char* text) {
        ASSERT_TRUE(w.control("lblSorting").visible());
        ASSERT_EQ(w.control("lblSorting").caption(), text);
    };
    auto enterUpToPage2 = [&](const char* title) {
        click("cmdNew");
        expectEveryShownCaptionWhole(std::string("New for ") + title);
        app.userType(title);
        click("optnoteson");
    };
    auto leaveTheLastBox = [&] {
        click("txtRatings");
        click("txtPackage");
    };

    enterUpToPage2("Ran");
    expectNotice(app::kAutoSaveNote);
    expectEveryShownCaptionWhole("page 2 of an entry with Auto Save on");
    leaveTheLastBox(); // saves and sorts
    expectEveryShownCaptionWhole("the automatic save");
    click("cmdEdit");
    expectEveryShownCaptionWhole("Edit after the automatic save");
    click("cmdSave");
    shown_.dialogs.queueMsg(platform::MsgResult::Yes);
    click("cmdDelete");
    expectEveryShownCaptionWhole("Delete after the automatic save");

    autoSave(platform::MsgResult::No);
    enterUpToPage2("Ikiru");
    expectNotice(app::kAutoSaveOffNotice);
    expectEveryShownCaptionWhole("page 2 of the next entry, Auto Save off");
    leaveTheLastBox();
    expectNotice(app::kAutoSaveOffNotice);
    expectEveryShownCaptionWhole("leaving the last box with Auto Save off");
    click("cmdSave");

    // Switched off while page 2 shows the automatic-save note.
    autoSave(platform::MsgResult::Yes);
    enterUpToPage2("Dodes'ka-den");
    autoSave(platform::MsgResult::No);
    leaveTheLastBox();
    expectNotice(app::kAutoSaveOffNotice);
    expectEveryShownCaptionWhole("leaving the last box after Auto Save was switched off");
    click("cmdSave");
}

} // namespace
