/*
 * Gives the shared state of the main window by variable name, each value as text. A table pairs
 * each name with a getter. Getters built by number() render integer fields with std::to_string,
 * those built by text() return the string field as it is, and RecBuf is rendered through its
 * bytes(). lookup walks the table and answers with the first row whose name matches. A field of
 * MainState can be read by name only through a row in this table.
 */
#include "app/MainState.h"

#include <functional>
#include <utility>

namespace app {

namespace {
using Getter = std::function<std::string(const MainState&)>;

// Keeps a pointer to the member and works for the int, int32_t and int64_t fields alike.
// std::to_string writes plain decimal digits with a leading minus for negatives, so a
// CurrentRecord of 42 reads "42" and -1 reads "-1".
template <class T> Getter number(T MainState::*member) {
    return [member](const MainState& s) { return std::to_string(s.*member); };
}
// Returns a copy of the string member unchanged, so an empty setting reads as an empty string, not
// as nullopt.
Getter text(std::string MainState::*member) {
    return [member](const MainState& s) { return s.*member; };
}

// Each name is spelled exactly as its MainState field. The table is constant and built once. Row
// order matters only if a name were repeated, since the first matching row wins. starPositions()
// has no row: it returns pointers, not a value.
const std::pair<std::string_view, Getter> kVariables[] = {
    {"RecBuf", [](const MainState& s) { return s.RecBuf.bytes(); }},
    {"FileNumber", number(&MainState::FileNumber)},
    {"CurrentRecord", number(&MainState::CurrentRecord)},
    {"RecordCount", number(&MainState::RecordCount)},
    {"CountAhead", number(&MainState::CountAhead)},
    {"CountDrop", number(&MainState::CountDrop)},
    {"NewPending", number(&MainState::NewPending)},
    {"EditMode", number(&MainState::EditMode)},
    {"NewRecordMode", number(&MainState::NewRecordMode)},
    {"EntryStep", number(&MainState::EntryStep)},
    {"NotesPageShown", number(&MainState::NotesPageShown)},
    {"ViewMode", text(&MainState::ViewMode)},
    {"ViewKind", number(&MainState::ViewKind)},
    {"IndexPos", number(&MainState::IndexPos)},
    {"IndexRec", text(&MainState::IndexRec)},
    {"IndexRecNo", number(&MainState::IndexRecNo)},
    {"RowMatched", number(&MainState::RowMatched)},
    {"ListGuard", number(&MainState::ListGuard)},
    {"BrowseMode", number(&MainState::BrowseMode)},
    {"NextBlocked", number(&MainState::NextBlocked)},
    {"HitCount", number(&MainState::HitCount)},
    {"ScanBackward", number(&MainState::ScanBackward)},
    {"LastSearchKind", text(&MainState::LastSearchKind)},
    {"GenreFilter", text(&MainState::GenreFilter)},
    {"GenreName", text(&MainState::GenreName)},
    {"PageRequest", number(&MainState::PageRequest)},
    {"BackCount", number(&MainState::BackCount)},
    {"ShowNext20", number(&MainState::ShowNext20)},
    {"TitleContinue", number(&MainState::TitleContinue)},
    {"DirectorContinue", number(&MainState::DirectorContinue)},
    {"StarContinue", number(&MainState::StarContinue)},
    {"ProducerContinue", number(&MainState::ProducerContinue)},
    {"CinemaContinue", number(&MainState::CinemaContinue)},
    {"WriterContinue", number(&MainState::WriterContinue)},
    {"MusicContinue", number(&MainState::MusicContinue)},
    {"ArtContinue", number(&MainState::ArtContinue)},
    {"DanceContinue", number(&MainState::DanceContinue)},
    {"CostumeContinue", number(&MainState::CostumeContinue)},
    {"AwardsContinue", number(&MainState::AwardsContinue)},
    {"MPAAContinue", number(&MainState::MPAAContinue)},
    {"SoundContinue", number(&MainState::SoundContinue)},
    {"LastMatchPos", number(&MainState::LastMatchPos)},
    {"Star2Pos", number(&MainState::Star2Pos)},
    {"Star3Pos", number(&MainState::Star3Pos)},
    {"Star4Pos", number(&MainState::Star4Pos)},
    {"Star5Pos", number(&MainState::Star5Pos)},
    {"Star6Pos", number(&MainState::Star6Pos)},
    {"TitleTerm", text(&MainState::TitleTerm)},
    {"DirectorTerm", text(&MainState::DirectorTerm)},
    {"StarTerm", text(&MainState::StarTerm)},
    {"ProducerTerm", text(&MainState::ProducerTerm)},
    {"CinemaTerm", text(&MainState::CinemaTerm)},
    {"WriterTerm", text(&MainState::WriterTerm)},
    {"MusicTerm", text(&MainState::MusicTerm)},
    {"ArtTerm", text(&MainState::ArtTerm)},
    {"DanceTerm", text(&MainState::DanceTerm)},
    {"CostumeTerm", text(&MainState::CostumeTerm)},
    {"AwardsTerm", text(&MainState::AwardsTerm)},
    {"MPAATerm", text(&MainState::MPAATerm)},
    {"SoundTerm", text(&MainState::SoundTerm)},
    {"StarTyped", text(&MainState::StarTyped)},
    {"StarFound", text(&MainState::StarFound)},
    {"FileNoText", text(&MainState::FileNoText)},
    {"LastRecNo", text(&MainState::LastRecNo)},
    {"PageNo", number(&MainState::PageNo)},
    {"PageEstimate", text(&MainState::PageEstimate)},
    {"EstimateUnitText", text(&MainState::EstimateUnitText)},
    {"ThereIsText", text(&MainState::ThereIsText)},
    {"PagesText", text(&MainState::PagesText)},
    {"HeadingsFlag", number(&MainState::HeadingsFlag)},
    {"EstimateCount", number(&MainState::EstimateCount)},
    {"MatchCount", number(&MainState::MatchCount)},
    {"DirectorName", text(&MainState::DirectorName)},
    {"GenreListName", text(&MainState::GenreListName)},
    {"NameLen", number(&MainState::NameLen)},
    {"HeadingColumn", number(&MainState::HeadingColumn)},
    {"MessageText", text(&MainState::MessageText)},
    {"TitleCount", text(&MainState::TitleCount)},
    {"DVDCount", text(&MainState::DVDCount)},
    {"LaserCount", text(&MainState::LaserCount)},
    {"VHSCount", text(&MainState::VHSCount)},
    {"AutoSaveSetting", text(&MainState::AutoSaveSetting)},
    {"AutoSortSetting", text(&MainState::AutoSortSetting)},
    {"BackColorSetting", text(&MainState::BackColorSetting)},
    {"TextBackColorSetting", text(&MainState::TextBackColorSetting)},
    {"TextForeColorSetting", text(&MainState::TextForeColorSetting)},
    {"LabelForeColorSetting", text(&MainState::LabelForeColorSetting)},
    {"LabelForeColorSaved", text(&MainState::LabelForeColorSaved)},
    {"QuickStartSetting", text(&MainState::QuickStartSetting)},
    {"FeaturesScreenSetting", text(&MainState::FeaturesScreenSetting)},
    {"CopyDeclined", number(&MainState::CopyDeclined)},
    {"CopySourceName", text(&MainState::CopySourceName)},
    {"CopySourceDate", text(&MainState::CopySourceDate)},
    {"CopyDrive", text(&MainState::CopyDrive)},
    {"CopyTargetPath", text(&MainState::CopyTargetPath)},
    {"DialogColor", number(&MainState::DialogColor)},
};
} // namespace

// The search is linear and the comparison is exact and case-sensitive. "EditMode" on a fresh state
// gives "0", while "editmode" or an unknown name gives nullopt. Each call builds a new string from
// the state as it is at that moment.
std::optional<std::string> MainState::lookup(std::string_view name) const {
    for (const auto& [n, get] : kVariables)
        if (n == name) return get(*this);
    return std::nullopt;
}

} // namespace app
