#pragma once
// The shared state of the main window and its modules, under the names the
// event procedures use. One instance lives with the main window.

#include "records/CatalogRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct MainState {
    // The record on the window and the counting of the record file.
    records::CatalogRecord RecBuf;
    int FileNumber = 0;
    std::int64_t CurrentRecord = 0;
    std::int64_t RecordCount = 0;
    int CountAhead = 0;
    int CountDrop = 0;
    int NewPending = 0;

    // Modes of the record page.
    int EditMode = 0;
    int NewRecordMode = 0;
    int EntryStep = 0;
    int NotesPageShown = 0;

    // Views, lists and searches.
    std::string ViewMode;
    int ViewKind = 0;
    // Wide enough for any index: a line number never wraps.
    std::int64_t IndexPos = 0;
    std::string IndexRec;
    std::int64_t IndexRecNo = 0;
    int RowMatched = 0;
    int ListGuard = 0;
    int BrowseMode = 0;
    int NextBlocked = 0;
    std::int64_t HitCount = 0;
    int ScanBackward = 0;
    std::string LastSearchKind;
    std::string GenreFilter;
    std::string GenreName;
    int PageRequest = 0;
    std::int64_t BackCount = 0;
    int ShowNext20 = 0;
    // Where the last genre or field test found its text (1-based), 0 for not.
    int LastMatchPos = 0;

    // The field searches: per kind a continue flag (1: the next run goes on
    // with the kept text instead of asking) and the upper-cased text last
    // asked for. The star search also keeps the answer as typed.
    int TitleContinue = 0, DirectorContinue = 0, StarContinue = 0, ProducerContinue = 0, CinemaContinue = 0,
        WriterContinue = 0, MusicContinue = 0, ArtContinue = 0, DanceContinue = 0, CostumeContinue = 0,
        AwardsContinue = 0, MPAAContinue = 0, SoundContinue = 0;
    std::string TitleTerm, DirectorTerm, StarTerm, ProducerTerm, CinemaTerm, WriterTerm, MusicTerm, ArtTerm,
        DanceTerm, CostumeTerm, AwardsTerm, MPAATerm, SoundTerm;
    std::string StarTyped;
    // The star search's positions: Star1's in LastMatchPos, the others
    // apart, and StarFound the star field (as stored) that held the text.
    int Star2Pos = 0, Star3Pos = 0, Star4Pos = 0, Star5Pos = 0, Star6Pos = 0;
    std::string StarFound;
    // The six positions in star order.
    std::array<int*, 6> starPositions() {
        return {&LastMatchPos, &Star2Pos, &Star3Pos, &Star4Pos, &Star5Pos, &Star6Pos};
    }
    // The answer last typed into Find By File No.
    std::string FileNoText;

    // The record number last stored in the file "Last".
    std::string LastRecNo;

    // Printing and the printed reports.
    int PageNo = 0;
    std::string PageEstimate, EstimateUnitText, ThereIsText, PagesText;
    int HeadingsFlag = 0;
    std::int32_t EstimateCount = 0;
    int MatchCount = 0;
    std::string DirectorName, GenreListName;
    int NameLen = 0;
    int HeadingColumn = 0;

    // The question being asked.
    std::string MessageText;

    // Texts of the count, settings and flag files.
    std::string TitleCount, DVDCount, LaserCount, VHSCount;
    std::string AutoSaveSetting, AutoSortSetting;
    std::string BackColorSetting, TextBackColorSetting, TextForeColorSetting, LabelForeColorSetting;
    std::string LabelForeColorSaved; // the label-text colour as the colour commands write it
    std::string QuickStartSetting, FeaturesScreenSetting;
    int CopyDeclined = 0;
    std::string CopySourceName, CopySourceDate, CopyDrive, CopyTargetPath;
    // The colour the common dialog CMDialog3 holds (its Color property).
    std::int32_t DialogColor = 0;

    // A variable by its name, as text (numbers as plain digits); nullopt for
    // a name that is not shared state.
    std::optional<std::string> lookup(std::string_view name) const;
};

} // namespace app
