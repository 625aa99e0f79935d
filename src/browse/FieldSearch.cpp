/*
 * Runs the thirteen Find menu searches and Match from one table of kinds. RunFieldSearch settles
 * open work, resets the browse state for the kind, then either goes on from CurrentRecord with the
 * kept text or asks for a new one and starts at record 1. It scans the record file with isHit,
 * then either ends through Reset or keeps the match positions, shows the hit and sets its caption.
 * cmdMatch_Click sets only the last kind's continue flag and moves CurrentRecord one past the
 * record shown, so RunFieldSearch goes on from there. The kinds share MainState's term members,
 * continue flags, HitCount, LastMatchPos and star positions.
 */
#include "browse/FieldSearch.h"

#include "browse/FieldMatch.h"
#include "browse/OpenWork.h"
#include "browse/RecordScan.h"
#include "browse/IndexWalk.h"

#include "platform/dialogs/MsgBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/text/VbText.h"

#include <array>

namespace browse {
using app::MainForm;
using app::MainState;
using records::CatalogRecord;
using records::FieldSpec;

namespace {
constexpr std::string_view kQuoteOpen = "The search for \"";
constexpr std::string_view kQuoteClose = "\" was not found. ";

using S = MainState;
// Short names that keep the table rows readable.
constexpr FieldTest kIn = FieldTest::Contains;
constexpr HitField kStored = HitField::AsStored;

// In the order of the Find menu, which is also the order Match compares in.
const std::array<SearchKind, 13> kKinds{{
    {"mnuFindTitle", "Title", "Title", kIn, &S::TitleTerm, nullptr, &S::TitleContinue,
     "Enter Title. To Search: ", "Search For Title", "    Viewing Files by Title", "    Viewing Title  - ", kStored,
     "TITLE SEARCH", "TITLE SEARCH", "The search for\"", "\" was not found.", true},
    {"mnuFindDirector", "Director", "Director", kIn, &S::DirectorTerm, nullptr, &S::DirectorContinue,
     "Enter Director. To Search: ", "Search For Director", "    Viewing Files by Director",
     " Viewing Files for Director ", kStored, "DIRECTOR SEARCH", "DIRECTOR SEARCH", kQuoteOpen, kQuoteClose, false},
    {"mnuFindStar", "Star", "Star1", FieldTest::AnyStar, &S::StarTerm, &S::StarTyped, &S::StarContinue,
     "Enter Star To Search: ", "Search For Star", "    Viewing Files by Stars", "Viewing Files For  ",
     HitField::StarFound, "STAR  SEARCH", "STAR 1 SEARCH", kQuoteOpen, "\" was not found.", false},
    {"mnuProducer", "Producer", "Producer", kIn, &S::ProducerTerm, nullptr, &S::ProducerContinue,
     "Enter Producer To Search: ", "Search For Producer", "    Viewing Files by Producers", " Produced  By ", kStored,
     "PRODUCER SEARCH", "PRODUCER SEARCH", kQuoteOpen, kQuoteClose, false},
    {"mnuCinema", "Cinema", "Cinematographer", kIn, &S::CinemaTerm, nullptr, &S::CinemaContinue,
     "Enter Cinematographer To Search: ", "Search For Cinematographer", "    Viewing Files by Cinematographers", "",
     HitField::None, "CINEMATOGRAPHER SEARCH", "CINEMATOGRAPHER SEARCH", kQuoteOpen, kQuoteClose, false},
    {"mnuWriter", "Writer", "Written", kIn, &S::WriterTerm, nullptr, &S::WriterContinue, "Enter Writer To Search: ",
     "Search For Writer", "    Viewing Files by Writer", " Written by ", HitField::Trimmed, "WRITER SEARCH",
     "WRITER SEARCH", kQuoteOpen, kQuoteClose, false},
    {"mnuMusic", "Music", "Music", kIn, &S::MusicTerm, nullptr, &S::MusicContinue,
     "Enter Music Composer To Search: ", "Search For Music Composer", "    Viewing Files by Music Composer",
     "   Music Composed By ", kStored, "MUSIC COMPOSER SEARCH", "MUSIC COMPOSER SEARCH", kQuoteOpen, kQuoteClose,
     false},
    {"mnuArt", "Art", "SetDirection", kIn, &S::ArtTerm, nullptr, &S::ArtContinue, "Enter Art Director To Search: ",
     "Search Art Director", "    Viewing Files by Art Direction", "", HitField::None, "ART DIRECTION SEARCH",
     "ART DIRECTOR SEARCH", kQuoteOpen, kQuoteClose, false},
    {"mnuDance", "Dance", "Choreography", kIn, &S::DanceTerm, nullptr, &S::DanceContinue,
     "Enter Choreographer To Search: ", "Search For Choreographer", "    Viewing Files by Choreograher",
     "Choreography By ", kStored, "CHOREOGRAPHER SEARCH", "CHOREOGRAPHER SEARCH", kQuoteOpen, kQuoteClose, false},
    {"mnuCostume", "Costume", "Costume", kIn, &S::CostumeTerm, nullptr, &S::CostumeContinue,
     "Enter Costume Designer To Search: ", "Search For Costume Designer", "    Viewing Files by Costume Designer ",
     " Viewing For Costume Designer ", kStored, "COSTUME DESIGNER SEARCH", "COSTUME DESIGNER SEARCH", kQuoteOpen,
     kQuoteClose, false},
    {"mnuAwards", "Awards", "Awards", kIn, &S::AwardsTerm, nullptr, &S::AwardsContinue, "Enter Awards To Search: ",
     "Search For Awards", "    Viewing Files by Awards and Nominations", " Awards/Notes ", kStored, "AWARDS SEARCH",
     "AWARDS SEARCH", kQuoteOpen, kQuoteClose, false},
    {"mnuMPAA", "MPAA", "Rating", FieldTest::WholeValue, &S::MPAATerm, nullptr, &S::MPAAContinue,
     "Enter Ratings To Search: ", "Search For MPAA or TV Ratings", "    Viewing Files by MPAA Or TV Ratings", "",
     HitField::Rating, "MPAA RATINGS SEARCH", "MPAA RATINGS SEARCH", kQuoteOpen, kQuoteClose, false},
    {"mnuSound", "Sound", "Sound", kIn, &S::SoundTerm, nullptr, &S::SoundContinue,
     "Enter Sound To Search: \n\rTHX Dolby Etc.", "Search For Sound", "    Viewing Files by Sound",
     "Viewing Sound Recording in ", HitField::Trimmed, "SOUND RECORDING SEARCH", "SOUND RECORDING SEARCH", kQuoteOpen,
     kQuoteClose, false},
}};

// Each kind's field name, and each star name, must be one findField knows, because the result is
// dereferenced.
const FieldSpec& fieldNamed(std::string_view name) { return *records::findField(name); }

// A record shorter than offset plus width gives a shorter view, and std::string_view::substr
// throws when offset is past the record's end.
std::string_view fieldOf(std::string_view record, const FieldSpec& f) { return record.substr(f.offset, f.width); }

const std::array<const FieldSpec*, 6>& starFields() {
    // Built once, on the first call. The order Star1 to Star6 is both the order of testing and the
    // index into starPositions.
    static const std::array<const FieldSpec*, 6> stars{&fieldNamed("Star1"), &fieldNamed("Star2"),
                                                       &fieldNamed("Star3"), &fieldNamed("Star4"),
                                                       &fieldNamed("Star5"), &fieldNamed("Star6")};
    return stars;
}

// The test of one record, on its bytes.
bool isHit(const SearchKind& kind, const FieldSpec& field, std::string_view record, std::string_view term) {
    // Only the Contains and AnyStar cases use the term as a contained text. WholeValue needs the
    // whole trimmed, upper-cased field.
    switch (kind.test) {
    case FieldTest::Contains: return FieldPosition(fieldOf(record, field), term) > 0;
    case FieldTest::WholeValue: return FieldEquals(fieldOf(record, field), term);
    case FieldTest::AnyStar:
        for (const FieldSpec* star : starFields())
            if (FieldPosition(fieldOf(record, *star), term) > 0) return true;
        return false;
    }
    // Reached only for a test value outside the enum.
    return false;
}

// The positions the test leaves behind for the record tested last (the
// rating test leaves LastMatchPos alone). The stars are tested in order
// only while none before held the text; StarFound names the one that did.
void keepPositions(MainState& s, const SearchKind& kind, const FieldSpec& field, std::string_view record) {
    // The term is read from the state, which holds the upper-cased text whether it was just asked
    // for or kept for Match.
    const std::string& term = s.*kind.term;
    if (kind.test == FieldTest::Contains) s.LastMatchPos = FieldPosition(fieldOf(record, field), term);
    if (kind.test != FieldTest::AnyStar) return;
    for (std::size_t i = 0; i < starFields().size(); ++i) {
        const std::string_view star = fieldOf(record, *starFields()[i]);
        // This stores each star's position in its slot and stops at the first one above 0. For a
        // hit in Star3, slots 0 to 2 get 0, 0 and the position. Slots 3 to 5 keep what
        // clearStarPositions left, and StarFound gets Star3 at its whole width.
        if ((*s.starPositions()[i] = FieldPosition(star, term)) > 0) {
            s.StarFound = std::string(star);
            return;
        }
    }
}

// Star2Pos to Star6Pos back to 0, so a scan tests each record from zero.
void clearStarPositions(MainState& s, const SearchKind& kind) {
    // Star1's slot is skipped because keepPositions always writes slot 0 before any other.
    if (kind.test == FieldTest::AnyStar)
        for (std::size_t i = 1; i < starFields().size(); ++i) *s.starPositions()[i] = 0;
}

// After a scan that found nothing: the record tested last held the text
// nowhere.
void clearPositions(MainState& s, const SearchKind& kind) {
    // The rating search never sets LastMatchPos, so there is nothing to clear.
    if (kind.test == FieldTest::WholeValue) return;
    s.LastMatchPos = 0;
    clearStarPositions(s, kind);
}

void putHitCaption(MainForm& f, const SearchKind& kind) {
    // The field is read from the record ShowRecord has just shown.
    const std::string stored = f.s.RecBuf.field(kind.field);
    std::string caption(kind.hitCaption);
    switch (kind.hitField) {
    // Returns before setCaption, so lblHead keeps ShowRecord's heading.
    case HitField::None: return;
    case HitField::AsStored: caption += stored; break;
    case HitField::Trimmed: caption += platform::Trim(stored); break;
    case HitField::StarFound: caption += f.s.StarFound; break;
    case HitField::Rating:
        // Replaces the caption rather than appending to it. The prefix follows the rating box on
        // the window, not the stored field.
        caption = (f.box("txtRating").text().starts_with("TV") ? "TV Rating is  " : "MPAA Rating is  ") + stored;
        break;
    }
    f.ctl("lblHead").setCaption(caption);
}

// Returns nullptr when LastSearchKind names no kind, for example before any search has run.
const SearchKind* kindNamed(std::string_view word) {
    for (const SearchKind& kind : kKinds)
        if (kind.word == word) return &kind;
    return nullptr;
}

void enter(MainForm& f, const SearchKind& kind) {
    auto& s = f.s;
    // Match does nothing in BrowseMode 3, so this mode lets it run again.
    s.BrowseMode = 1;
    if (kind.titleRules) s.NextBlocked = 1;
    // Leaves any index view, so this search reads plain record order.
    f.files.close(kIndexFile);
    s.IndexPos = 0;
    s.ViewMode.clear();
    // The director search's flag survives every search but the title search.
    for (const SearchKind& other : kKinds)
        if (&other != &kind && (other.word != "Director" || kind.titleRules)) s.*other.continueFlag = 0;
    f.ctl("lblHead").setCaption(std::string(kind.entryHeading));
}

// Asks for the text; false when the answer is empty (the search has then
// returned through Reset).
bool ask(MainForm& f, const SearchKind& kind) {
    auto& s = f.s;
    const std::string answer = platform::InputBox(f.app, std::string(kind.prompt), std::string(kind.inputTitle));
    // Star keeps the answer as typed apart from its term. Other kinds store it in term, which the
    // next line overwrites with the upper-cased text, so their not-found message shows it
    // upper-cased.
    s.*(kind.typed ? kind.typed : kind.term) = answer;
    if (answer.empty()) {
        f.cmdReset_Click();
        return false;
    }
    s.*kind.term = platform::UCase(answer);
    // A new text starts a new count, which endOfFile uses to choose between "End of file!" and not
    // found.
    s.HitCount = 0;
    clearStarPositions(s, kind);
    return true;
}

void endOfFile(MainForm& f, const SearchKind& kind) {
    auto& s = f.s;
    f.beep();
    // HitCount above 0 means this text was found earlier before the scan ran out.
    if (s.HitCount > 0) {
        f.notice("End of file!", std::string(kind.endTitle));
    } else {
        const std::string& text = s.*(kind.typed ? kind.typed : kind.term);
        f.notice(std::string(kind.notFoundOpen) + text + std::string(kind.notFoundClose),
                 std::string(kind.notFoundTitle));
    }
    f.cmdReset_Click();
}
} // namespace

void RunFieldSearch(MainForm& f, const SearchKind& kind) {
    auto& s = f.s;
    // Another record is about to be shown: open work is settled first.
    SettleOpenWorkFirst(f);
    // Read before enter sets IndexPos to 0.
    const bool indexWasOpen = s.IndexPos > 0;
    enter(f, kind);

    // Goes on with the kept text only from a record past the first, and
    // (but for the title search) only when no view was up.
    const bool goOn = s.*kind.continueFlag == 1 && s.CurrentRecord > 1 && (kind.titleRules || !indexWasOpen);
    std::int64_t first = s.CurrentRecord;
    if (!goOn) {
        if (!ask(f, kind)) return;
        first = 1;
    }

    // Set only once a text is held, so an empty answer leaves the previous search for Match.
    s.LastSearchKind = kind.word;
    const FieldSpec& field = fieldNamed(kind.field);
    // A copy of the term, so the scan's predicate tests one fixed text.
    const std::string term = s.*kind.term;
    const std::int64_t last = s.RecordCount;
    RecordScan scan(f.files, s.FileNumber, records::kRecordLength, first, last);
    platform::FileStatus read;
    // Returns the number of the first hit, or a number past last when there is none.
    const std::int64_t number =
        scan.find([&](std::string_view record) { return isHit(kind, field, record, term); }, read);
    // A failed read throws with the record number it reached.
    if (!read) throw app::RecordReadError(number, read);
    // IndexRecNo is set even when the scan ran past the end.
    s.IndexRecNo = static_cast<decltype(s.IndexRecNo)>(number);

    if (number > last) {
        // When first is past last, as when Match starts beyond the last record, no record was
        // tested and the positions stay as they were.
        if (first <= last) clearPositions(s, kind);
        endOfFile(f, kind);
        return;
    }
    // Uses the hit's bytes before they are copied into RecBuf.
    keepPositions(s, kind, field, scan.record());
    s.CurrentRecord = static_cast<decltype(s.CurrentRecord)>(number);
    s.RecBuf = CatalogRecord(std::string(scan.record()));
    f.ShowRecord();
    // Counted only after the record is shown, and captioned after ShowRecord, which writes its own
    // heading.
    ++s.HitCount;
    putHitCaption(f, kind);
}

void cmdMatch_Click(MainForm& f) {
    auto& s = f.s;
    // Sets help context 380.
    f.w.setHelpContextId(380);
    // BrowseMode 3 is the mode Find By Genre sets, and Match does nothing while it holds.
    if (s.BrowseMode == 3) return;
    const SearchKind* kind = kindNamed(s.LastSearchKind);
    // Open work is settled only when there is a search to go on with, but the notes are turned off
    // either way.
    if (kind) SettleOpenWorkFirst(f);
    f.optNotesoff_Click();
    if (!kind) return;

    // Only the last kind's flag is 1 so that RunFieldSearch goes on without asking. enter then
    // clears the others again.
    for (const SearchKind& k : kKinds) s.*k.continueFlag = &k == kind ? 1 : 0;
    const auto shown = s.CurrentRecord;
    // Moves one past the record shown, so record 5 makes the scan start at 6.
    ++s.CurrentRecord;
    s.LastMatchPos = 0;
    clearStarPositions(s, *kind);
    // With IndexPos at 0, indexWasOpen is false, so non-title kinds may go on.
    s.IndexPos = 0;
    try {
        RunFieldSearch(f, *kind);
    } catch (const app::FileError&) {
        // The search goes on from the record after the one shown; one that
        // cannot read leaves the window on that record, and CurrentRecord,
        // which Edit and Save write to, must name it still.
        s.CurrentRecord = shown;
        throw;
    }
}

void wireFieldSearches(MainForm& f) {
    for (const SearchKind& kind : kKinds)
        f.w.menu(kind.menu).onClick() = [&f, &kind] { f.guarded([&f, &kind] { RunFieldSearch(f, kind); }); };
    // The click's int argument is ignored.
    f.ctl("cmdMatch").events().click = f.proc([&f](int) { cmdMatch_Click(f); });
}

} // namespace browse
