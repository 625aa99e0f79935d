// A running program writes only into the catalogue file it judged at its
// start and holds, and only as it last left it: once another file is
// renamed over it from outside (a restore, a copy, a sync tool), it is moved
// away or it is rewritten in place, no Save and no Sort touches either
// file. The person is told what happened and how to go on, and the
// catalogue is read-only for the rest of the run. A look at the file that
// fails is no such change.
#include "catalogue_files.h"
#include "main_window_fixture.h"
#include "outside_changes.h"

#include "platform/disk/Seam.h"
#include "platform/forms/MenuItem.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kReplaced =
    "The catalogue file \"Movkem.Dat\" was replaced or moved since the program opened it, so nothing is written "
    "into it.\r\nStart the program again to work on the file that stands there now. Until then the catalogue is "
    "open read-only.";
// The same found where nothing was being written (the copy window going, a
// step that reads): no write is said to be refused.
const std::string kReplacedFound =
    "The catalogue file \"Movkem.Dat\" was replaced or moved since the program opened it.\r\nStart the program "
    "again to work on the file that stands there now. Until then the catalogue is open read-only.";
// Nothing stands under the name: no word of a file that stands there, and
// the warning that a start without it begins an empty catalogue.
const std::string kGoneAdvice =
    "The program keeps it open read-only for this run, so its films can still be viewed. A start without it begins "
    "a new, empty catalogue: put it back in the catalogue folder as \"Movkem.Dat\" before you start the program "
    "again.";
const std::string kGone = "The catalogue file \"Movkem.Dat\" is no longer in its folder: it was moved away or "
                          "deleted since the program opened it, so nothing is written into it.\r\n" +
                          kGoneAdvice;
const std::string kGoneFound = "The catalogue file \"Movkem.Dat\" is no longer in its folder: it was moved away or "
                               "deleted since the program opened it.\r\n" +
                               kGoneAdvice;
const std::string kChanged =
    "The catalogue file \"Movkem.Dat\" was changed from outside since the program opened it, so nothing is written "
    "into it.\r\nStart the program again to work on it as it is now. Until then the catalogue is open read-only.";
// Found by a look once the film had gone in: the film is in the file the
// program holds, which may no longer be the catalogue.
const std::string kReplacedAsItWentIn =
    "The record went into the catalogue file the program opened as \"Movkem.Dat\", but that file was replaced or "
    "moved as it went in, so the file that stands under that name now may not hold it.\r\nStart the program again to "
    "work on the file that stands there now. Until then the catalogue is open read-only.";
const std::string kChangedAsItWentIn =
    "The record went into the catalogue file \"Movkem.Dat\", but the file was changed from outside as it went in, so "
    "it may not hold the record now.\r\nStart the program again to work on it as it is now. Until then the catalogue "
    "is open read-only.";
const std::string kWasReplaced = "because its file was replaced or moved since the program opened it";
const std::string kWasGone = "because its file was moved out of its folder or deleted since the program opened it";
const std::string kWasChanged = "because its file was changed from outside since the program opened it";

std::string notSaved(const std::string& why) {
    return "The record could not be saved.\r\n" + why + "\r\nYour typed record is still on the screen.";
}
std::string stillOnTheScreen(const std::string& what) { return what + "\r\nYour typed record is still on the screen."; }

using platform::disk::Call;

class HeldCatalogue : public MainWindowTest {
protected:
    void SetUp() override {
        writeFile("Movkem.Dat", ours());
        fs::create_hard_link(folder_.path() / "Movkem.Dat", folder_.path() / "Held.Dat");
    }
    // The program ended, the catalogue as it was at first, and a new run
    // started on it, locks tried as `lockTry` answers (0: as the disk does).
    void startAgain(int lockTry = 0) {
        startAgain([lockTry](Call call, const std::string&) { return call == Call::TryLock ? lockTry : 0; });
    }
    // The same, every call of the start passing `seam`.
    void startAgain(platform::disk::Seam seam) {
        TearDown();
        dialogs.shown().clear();
        fs::remove(folder_.path() / "Movkem.Dat");
        writeFile("Held.Dat", ours());
        fs::create_hard_link(folder_.path() / "Held.Dat", folder_.path() / "Movkem.Dat");
        const platform::disk::SeamScope scope(std::move(seam));
        start();
    }
    // Film 1 edited, or a new film entered, its title holding "Covenant".
    void typeAFilm(bool newFilm = false) {
        app().userClick(main().control(newFilm ? "cmdNew" : "cmdEdit"));
        if (!newFilm) app().userClick(main().control("txtTitle"));
        app().userType("Covenant");
    }
    void save() { app().userClick(main().control("cmdSave")); }
    fs::path catalogue() const { return folder_.path() / "Movkem.Dat"; }
    static std::string ours() {
        return unittest::recordBytes({"Alien", "SF", "V"}) + unittest::recordBytes({"Heat", "CR", "D"});
    }
    std::string lastNotice() { return dialogs.shown().empty() ? std::string() : dialogs.shown().back().text; }
    // What happens to the catalogue's name from outside while the program runs.
    struct Change {
        const char* what;
        std::optional<std::string> cameInstead; // none: moved away
        bool inPlace = false;                   // written over the held file itself
        bool deleted = false;                   // gone with every name it had
        bool gone() const { return !inPlace && !cameInstead; }
        const std::string& told() const { return inPlace ? kChanged : gone() ? kGone : kReplaced; }
        const std::string& because() const { return inPlace ? kWasChanged : gone() ? kWasGone : kWasReplaced; }
    };
    std::vector<Change> changes() const {
        return {{"a sound catalogue renamed over it", unittest::recordBytes({"Rebecca", "DR", "V"})},
                {"copied as text", std::string(647, 'x') + "\n" + std::string(647, 'y') + "\n"},
                {"moved away", std::nullopt},
                {"deleted", std::nullopt, false, true}};
    }
    void happen(const Change& change) {
        if (change.inPlace) return unittest::writeInPlace(catalogue(), *change.cameInstead);
        if (change.deleted) {
            // Still read here through a descriptor of the test's own.
            deletedHeld_ = ::open((folder_.path() / "Held.Dat").c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(deletedHeld_, 0);
            fs::remove(folder_.path() / "Held.Dat");
        }
        fs::remove(folder_.path() / "Movkem.Dat");
        if (!change.cameInstead) return;
        writeFile("Copied.Dat", *change.cameInstead);
        fs::rename(folder_.path() / "Copied.Dat", folder_.path() / "Movkem.Dat");
    }
    // Neither the held file nor the one that came took a byte.
    void expectNothingWritten(const Change& change) {
        EXPECT_EQ(change.deleted ? readDeleted() : folder_.read("Held.Dat"), change.inPlace ? *change.cameInstead : ours());
        if (change.cameInstead) {
            EXPECT_EQ(folder_.read("Movkem.Dat"), *change.cameInstead);
        } else {
            EXPECT_FALSE(folder_.exists("Movkem.Dat")) << "nothing is made in its place";
        }
    }
    std::string readDeleted() const {
        std::string bytes(ours().size() + 1, '\0');
        const ssize_t got = ::pread(deletedHeld_, bytes.data(), bytes.size(), 0);
        bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
        return bytes;
    }
    void TearDown() override {
        if (deletedHeld_ >= 0) ::close(std::exchange(deletedHeld_, -1));
        MainWindowTest::TearDown();
    }
    void expectReadOnlyFromNowOn(const std::string& because = kWasReplaced) {
        EXPECT_TRUE(program_->files().readOnly());
        EXPECT_EQ(main().titleNote(), " (read-only)");
        app().userClick(main().control("cmdEdit"));
        EXPECT_NE(lastNotice().find(because), std::string::npos) << lastNotice();
    }
    int deletedHeld_ = -1;
};

} // namespace

// An edit of film 1 saved after the file under the name changed: the old
// file no name leads to would take the film and lose it at the end of the
// run, a file copied in as text would have film 2's first byte overwritten.
// So too where the file system keeps no locks: the program holds the file
// all the same, unlocked.
TEST_F(HeldCatalogue, ASaveAfterTheFileWasReplacedOrMovedWritesNothing) {
    for (const bool keepsLocks : {true, false}) {
        for (const Change& change : changes()) {
            SCOPED_TRACE(std::string(change.what) + (keepsLocks ? "" : ", on a file system without locks"));
            startAgain(keepsLocks ? 0 : ENOLCK);
            ASSERT_FALSE(program_->files().readOnly());
            typeAFilm();
            happen(change);
            save();

            EXPECT_EQ(lastNotice(), notSaved(change.told()));
            expectNothingWritten(change);
            expectReadOnlyFromNowOn(change.because());
            expectNothingWritten(change);
        }
    }
}

// The sort engine reads the records by name: a Sort after the file changed
// would index films that are not this program's catalogue.
TEST_F(HeldCatalogue, ASortAfterTheFileWasReplacedOrChangedSortsNothing) {
    std::vector<Change> all = changes();
    all.push_back({"rewritten in place", unittest::recordBytes({"Rebecca", "DR", "V"}), true});
    for (const Change& change : all) {
        SCOPED_TRACE(change.what);
        startAgain();
        happen(change);
        dialogs.queueMsg(platform::MsgResult::Ok);
        app().userMenu(main().menu("mnuSort"));

        EXPECT_EQ(lastNotice(), "The records were not sorted into \"Titlekem.Dat\".\r\n" + change.told());
        EXPECT_FALSE(folder_.exists("Titlekem.Dat"));
        EXPECT_FALSE(folder_.exists("Titlekem"));
        expectNothingWritten(change);
        expectReadOnlyFromNowOn(change.because());
    }
}

// A rename over the name that lands while a film goes in (after the put has
// looked at the name, before its write) leaves the film in the file no name
// leads to: the Save is never reported saved, and says where the film went;
// the film stays on the screen. So for a new film as for an edit, and for a
// catalogue moved away at that moment, which holds the film and is told how
// to be put back.
TEST_F(HeldCatalogue, ASaveThatARenameOverTheNameRacesSaysWhereTheFilmWent) {
    const std::string cameInstead = unittest::recordBytes({"Rebecca", "DR", "V"});
    const std::string movedAwayAsItWentIn =
        "The record went into the catalogue file the program opened as \"Movkem.Dat\", but that file was moved out "
        "of its folder or deleted as it went in.\r\n" +
        kGoneAdvice;
    for (const bool movedAway : {false, true}) {
        for (const bool newFilm : {false, true}) {
            SCOPED_TRACE(std::string(movedAway ? "moved away" : "renamed over") +
                         (newFilm ? ", a new film" : ", an edit of film 1"));
            startAgain();
            typeAFilm(newFilm);
            {
                bool renamed = false;
                const platform::disk::SeamScope seam([&](Call call, const std::string& path) {
                    if (call == Call::Write && !renamed && fs::path(path).filename() == "Movkem.Dat") {
                        renamed = true;
                        if (movedAway) {
                            fs::remove(catalogue());
                        } else {
                            writeFile("Copied.Dat", cameInstead);
                            fs::rename(folder_.path() / "Copied.Dat", catalogue());
                        }
                    }
                    return 0;
                });
                save();
            }
            EXPECT_EQ(lastNotice(), stillOnTheScreen(movedAway ? movedAwayAsItWentIn : kReplacedAsItWentIn));
            EXPECT_NE(main().control("txtTitle").text().find("Covenant"), std::string::npos);
            EXPECT_NE(folder_.read("Held.Dat").find("Covenant"), std::string::npos)
                << "the film went into the held file";
            if (movedAway) {
                EXPECT_FALSE(folder_.exists("Movkem.Dat")) << "nothing is made in its place";
                expectReadOnlyFromNowOn(kWasGone);
            } else {
                EXPECT_EQ(folder_.read("Movkem.Dat"), cameInstead);
                expectReadOnlyFromNowOn();
                EXPECT_EQ(folder_.read("Movkem.Dat"), cameInstead);
            }
        }
    }
}

// A catalogue written in place from outside keeps its name and identity,
// but the films the program knows of are no longer what the file holds: a
// Save would write film 1 over film 2's first byte in a copy whose CR LF
// became LF, give a restored film's slot to a new one, or undo an outside
// edit of the film on the screen. Nothing is written; the person is told.
TEST_F(HeldCatalogue, AFileRewrittenInPlaceFromOutsideIsNotSavedOver) {
    struct Rewrite {
        const char* what;
        std::string bytes;
        std::int64_t at; // -1: the whole file
        bool newFilm;
    };
    const std::string restored = unittest::recordBytes({"Rebecca", "DR", "V"});
    const Rewrite rewrites[] = {
        {"a copy whose CR LF became LF, then an edit", std::string(647, 'x') + "\n" + std::string(647, 'y') + "\n", -1,
         false},
        {"a larger catalogue restored, then a new film", ours() + restored, -1, true},
        {"the film on the screen edited in place, then an edit", unittest::recordBytes({"Aliens", "SF", "V"}), 0,
         false},
    };
    for (const Rewrite& rewrite : rewrites) {
        SCOPED_TRACE(rewrite.what);
        startAgain();
        unittest::writeInPlace(catalogue(), rewrite.bytes, rewrite.at);
        const std::string outside = folder_.read("Movkem.Dat");
        typeAFilm(rewrite.newFilm);
        save();

        EXPECT_EQ(lastNotice(), notSaved(kChanged));
        EXPECT_EQ(folder_.read("Movkem.Dat"), outside);
        expectReadOnlyFromNowOn(kWasChanged);
        EXPECT_EQ(folder_.read("Movkem.Dat"), outside);
    }
}

// Another program writes the catalogue in place while a film goes in. A
// put looks at the file as its write is about to go in and builds on the
// length that look vouched for: a restore's cut, or an outside film
// appended, landing then is found, and nothing is written, neither blanks
// over the films the restore brings back nor the new film over the
// appended one. One landing right after that look, before the write, shows
// in the length the write leaves: a new film goes in at the file's real
// end, behind the appended one, and an edit may have gone over what the
// other program wrote; the words say which. What the film's own write left
// is read at once, before the flush, so a rewrite during the flush, even of
// the same length, is found too: the film went in, but the file may not
// hold it now. The Save is never reported saved; the film stays on the
// screen.
TEST_F(HeldCatalogue, AFileRewrittenInPlaceAsAFilmGoesInIsFoundAndTold) {
    const std::string appended = unittest::recordBytes({"Rebecca", "DR", "V"});
    const std::string restored = ours() + appended;
    // The new film makes the file three films long.
    const std::string sameLength = unittest::recordBytes({"Aliens", "SF", "V"}) +
                                   unittest::recordBytes({"Ran", "WA", "D"}) + appended;
    const std::string larger = restored + appended;
    const std::string appendedAtTheEnd =
        "The record went in at the end of the catalogue file \"Movkem.Dat\", but the file was changed from outside as "
        "it went in, so it may not hold the record now. Nothing the other program wrote was written over.\r\nStart "
        "the program again to work on it as it is now. Until then the catalogue is open read-only.";
    const std::string writtenInPlace =
        "The record went into the catalogue file \"Movkem.Dat\", but the file was changed from outside as it went "
        "in, so the record may have gone over what the other program wrote there, and the file may not hold it "
        "now.\r\nStart the program again to work on it as it is now. Until then the catalogue is open read-only.";
    // When the other program's first step lands: as the put looks at the
    // file before its write (a second one then lands as the first write is
    // about to go in, or once the Save is over where nothing was written),
    // right after that look, or as the put's write is flushed.
    enum class Lands { AsThePutLooks, AfterTheLook, DuringTheFlush };
    struct Rewrite {
        const char* what;
        Lands lands;
        std::vector<std::function<void()>> steps;
        bool newFilm;
        std::string leaves; // what the file holds in the end, the film's record aside
        std::string notice;
        std::size_t filmAt = std::string::npos; // where the film's record went, if it did
    };
    const auto cutToNothing = [&] { fs::resize_file(catalogue(), 0); };
    const auto writeRestored = [&] { unittest::writeInPlace(catalogue(), restored, 0); };
    const auto appendAFilm = [&] { unittest::writeInPlace(catalogue(), appended, static_cast<std::int64_t>(ours().size())); };
    const std::size_t record = appended.size();
    const Rewrite rewrites[] = {
        {"a restore: cut to nothing, then its films written", Lands::AsThePutLooks, {cutToNothing, writeRestored},
         true, restored, notSaved(kChanged)},
        {"a film appended", Lands::AsThePutLooks, {appendAFilm}, true, restored, notSaved(kChanged)},
        {"a film appended after the look, a new film saved", Lands::AfterTheLook, {appendAFilm}, true, restored,
         stillOnTheScreen(appendedAtTheEnd), 3 * record},
        {"a film appended after the look, film 1 edited", Lands::AfterTheLook, {appendAFilm}, false,
         ours().substr(record) + appended, stillOnTheScreen(writtenInPlace), 0},
        {"a larger catalogue restored", Lands::DuringTheFlush, {[&] { unittest::writeInPlace(catalogue(), larger); }},
         true, larger, stillOnTheScreen(kChangedAsItWentIn)},
        {"a catalogue of the same length restored", Lands::DuringTheFlush,
         {[&] { unittest::writeInPlace(catalogue(), sameLength); }}, true, sameLength,
         stillOnTheScreen(kChangedAsItWentIn)},
    };
    for (const Rewrite& rewrite : rewrites) {
        // Where a flush may move the time (FUSE, a network), only a change
        // of length is seen during it.
        if (rewrite.leaves == sameLength && !unittest::onALocalDisk(folder_.path())) {
            std::cout << "Not run here, the test folder not on a local disk: " << rewrite.what << "\n";
            continue;
        }
        SCOPED_TRACE(rewrite.what);
        startAgain();
        typeAFilm(rewrite.newFilm);
        std::size_t step = 0;
        auto next = [&] {
            if (step < rewrite.steps.size()) rewrite.steps[step++]();
        };
        {
            // The put looks at the name, then at the file as its write is
            // about to go in.
            int looks = 0;
            const platform::disk::SeamScope seam(
                [&](Call call, const std::string& path) {
                    if (fs::path(path).filename() != "Movkem.Dat") return 0;
                    if (call == Call::Look) ++looks;
                    if (rewrite.lands == Lands::DuringTheFlush ? call == Call::Sync && step == 0
                        : rewrite.lands == Lands::AsThePutLooks
                            ? (call == Call::Look && looks == 2) || (call == Call::Write && step == 1)
                            : false)
                        next();
                    return 0;
                },
                [&](Call call, const std::string& path) {
                    if (rewrite.lands == Lands::AfterTheLook && call == Call::Look && looks == 2 &&
                        fs::path(path).filename() == "Movkem.Dat")
                        next();
                });
            save();
        }
        ASSERT_GT(step, 0u) << "the other program's write landed";
        next();

        EXPECT_EQ(lastNotice(), rewrite.notice);
        EXPECT_NE(main().control("txtTitle").text().find("Covenant"), std::string::npos);
        std::string left = folder_.read("Movkem.Dat");
        if (rewrite.filmAt != std::string::npos) {
            ASSERT_GE(left.size(), rewrite.filmAt + record);
            EXPECT_NE(left.substr(rewrite.filmAt, record).find("Covenant"), std::string::npos) << left;
            left.erase(rewrite.filmAt, record);
        }
        EXPECT_EQ(left, rewrite.leaves);
        expectReadOnlyFromNowOn(kWasChanged);
        EXPECT_EQ(folder_.read("Movkem.Dat").size(), rewrite.leaves.size() + (rewrite.filmAt != std::string::npos ? record : 0));
    }
}

// Where the file system keeps no locks the program holds no lock's
// descriptor, and the copy window closes the record file: a catalogue
// deleted and made anew meanwhile, with the same bytes and times (a restore
// that keeps them), could take the old inode number and pass for the file
// held, never judged. The program keeps a descriptor of its own open on the
// file for the whole run, so no new file takes its number.
TEST_F(HeldCatalogue, AFileMadeAnewUnderTheNameNeverPassesForTheOneHeld) {
    startAgain(ENOLCK);
    fs::remove(folder_.path() / "Held.Dat");
    typeAFilm();
    app().userMenu(main().menu("mnuCopy"));
    struct stat old {};
    ASSERT_EQ(::stat(catalogue().c_str(), &old), 0);
    fs::remove(catalogue());
    // Files are made until one takes the old number, as the file system hands
    // numbers out again; the others go.
    for (int n = 0; n < 1000; ++n) {
        const fs::path made = folder_.path() / ("Anew" + std::to_string(n));
        writeFile(made.filename().string(), "");
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        if (st.st_ino == old.st_ino) {
            fs::rename(made, catalogue());
            break;
        }
    }
    for (const auto& entry : fs::directory_iterator(folder_.path()))
        if (entry.path().filename().string().starts_with("Anew")) fs::remove(entry.path());
    writeFile("Movkem.Dat", ours());
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, catalogue().c_str(), times, 0), 0);
    const std::size_t shownBefore = dialogs.shown().size();
    app().window("frmCopy").unload();

    ASSERT_EQ(dialogs.shown().size(), shownBefore + 1);
    EXPECT_EQ(lastNotice(), kReplacedFound);
    save();
    EXPECT_NE(lastNotice().find("could not be saved"), std::string::npos) << lastNotice();
    EXPECT_EQ(folder_.read("Movkem.Dat"), ours());
    expectReadOnlyFromNowOn();
}

// A look at the catalogue that fails (a folder unsearchable for a moment, a
// share that timed out) says nothing of the file: the Save is refused in
// the system's words about the look, nothing is written and the run stays
// writable, so the next Save looks again and writes. Where the look at the
// name fails after the film went in, the film is in the file, but whether
// the name still leads there is not known: it is not reported saved, and
// the next Save writes it again. Where the look at what the film's own
// write left fails, no later look could tell the program's writes from
// another's: the run turns read-only.
TEST_F(HeldCatalogue, ALookThatFailsIsToldAsItselfAndWhatWasWrittenIsSaid) {
    const std::string cannotLook = "Cannot look at \"Movkem.Dat\": Permission denied";
    struct Failing {
        const char* what;
        int looksAfterTheWrite; // which look fails: 0 for every one before the write
        std::string notice;
        bool readOnly;
    };
    const Failing failings[] = {
        {"the looks before the write", 0, notSaved(cannotLook), false},
        {"the look at what the write left", 1,
         stillOnTheScreen("The record went into the catalogue file \"Movkem.Dat\", but what the write left there "
                          "could not be told: " +
                          cannotLook +
                          "\r\nStart the program again to go on working on it. Until then the catalogue is open "
                          "read-only."),
         true},
        {"the look at the name after the write", 3,
         stillOnTheScreen("The record went into the catalogue file \"Movkem.Dat\", but whether that file still "
                          "stands under its name could not be told: " +
                          cannotLook),
         false},
    };
    for (const Failing& failing : failings) {
        SCOPED_TRACE(failing.what);
        startAgain();
        typeAFilm();
        {
            bool written = false;
            int looksAfter = 0;
            const platform::disk::SeamScope seam([&](Call call, const std::string& path) {
                if (fs::path(path).filename() != "Movkem.Dat") return 0;
                if (call == Call::Write) written = true;
                if (call != Call::Look) return 0;
                if (!written) return failing.looksAfterTheWrite == 0 ? EACCES : 0;
                return ++looksAfter == failing.looksAfterTheWrite ? EACCES : 0;
            });
            save();
        }
        EXPECT_EQ(lastNotice(), failing.notice);
        EXPECT_NE(main().control("txtTitle").text().find("Covenant"), std::string::npos);
        if (failing.looksAfterTheWrite == 0) {
            EXPECT_EQ(folder_.read("Movkem.Dat"), ours());
        } else {
            EXPECT_NE(folder_.read("Movkem.Dat").find("Covenant"), std::string::npos);
        }
        if (failing.readOnly) {
            expectReadOnlyFromNowOn(
                "because its file could not be looked at after the program wrote it (Permission denied)");
            continue;
        }
        EXPECT_FALSE(program_->files().readOnly());
        EXPECT_EQ(main().titleNote(), "");

        const std::size_t shownBefore = dialogs.shown().size();
        save();
        EXPECT_EQ(dialogs.shown().size(), shownBefore) << lastNotice();
        EXPECT_NE(folder_.read("Movkem.Dat").find("Covenant"), std::string::npos);
        EXPECT_EQ(folder_.read("Movkem.Dat").size(), ours().size());
    }
}

// A Delete whose blank went in before a look found something is shown as
// deleted, with the words about what was found: the window never goes on
// showing a film whose slot is blank in the file it holds.
TEST_F(HeldCatalogue, ADeleteWhoseBlankWentInIsShownDeleted) {
    const std::string cameInstead = unittest::recordBytes({"Rebecca", "DR", "V"});
    struct Found {
        const char* what;
        std::function<int(Call, int looksAfterTheWrite)> outside; // at each call after the write began
        std::string notice;
        bool readOnly;
    };
    const Found founds[] = {
        {"the look at the name failing", [](Call call, int looks) { return call == Call::Look && looks == 3 ? EACCES : 0; },
         "The record went into the catalogue file \"Movkem.Dat\", but whether that file still stands under its name "
         "could not be told: Cannot look at \"Movkem.Dat\": Permission denied",
         false},
        {"a rename over the name",
         [&](Call call, int looks) {
             if (call == Call::Look && looks == 1) {
                 writeFile("Copied.Dat", cameInstead);
                 fs::rename(folder_.path() / "Copied.Dat", catalogue());
             }
             return 0;
         },
         kReplacedAsItWentIn, true},
    };
    for (const Found& found : founds) {
        SCOPED_TRACE(found.what);
        startAgain();
        dialogs.queueMsg(platform::MsgResult::Yes);
        {
            bool written = false;
            int looksAfter = 0;
            const platform::disk::SeamScope seam([&](Call call, const std::string& path) {
                if (fs::path(path).filename() != "Movkem.Dat") return 0;
                if (call == Call::Write) written = true;
                if (!written) return 0;
                if (call == Call::Look) ++looksAfter;
                return found.outside(call, looksAfter);
            });
            app().userClick(main().control("cmdDelete"));
        }
        EXPECT_EQ(lastNotice(), found.notice);
        EXPECT_NE(main().control("lblSorting").caption().find("This Record Has Been Deleted!"), std::string::npos);
        EXPECT_EQ(main().control("txtTitle").text(), "");
        EXPECT_EQ(folder_.read("Held.Dat").substr(0, 10), std::string(10, ' ')) << "the blank went into the held file";
        EXPECT_EQ(program_->files().readOnly(), found.readOnly);
    }
}

// A catalogue whose descriptor cannot be duplicated for the run (too many
// files open) could not be told from another's writes at all: the start
// says so in the system's words and opens it read-only, never a Save that
// fails with a bare "Bad file descriptor". So too for the catalogue file
// the start makes itself in an empty folder: that run would otherwise stay
// writable with no look at the file for the rest of it.
TEST_F(HeldCatalogue, ACatalogueThatCannotBeKeptOpenOpensReadOnlyAndSaysWhy) {
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made ? "a catalogue the start made" : "a catalogue that stood there");
        bool locked = false;
        const platform::disk::Seam tooManyFiles = [&](Call call, const std::string& path) {
            if (fs::path(path).filename() != "Movkem.Dat") return 0;
            if (call == Call::TryLock) locked = true;
            return call == Call::Open && locked ? EMFILE : 0;
        };
        if (made) {
            TearDown();
            dialogs.shown().clear();
            fs::remove(catalogue());
            const platform::disk::SeamScope scope(tooManyFiles);
            start();
        } else {
            startAgain(tooManyFiles);
        }
        ASSERT_TRUE(locked);
        const std::string told =
            "The catalogue file cannot be kept open.\r\nCannot keep \"Movkem.Dat\" open: Too many open files\r\nIt "
            "opens read-only: records can be viewed, but nothing can be saved until this is put right.";
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().front().text, told);
        expectReadOnlyFromNowOn("because its file cannot be kept open (Too many open files)");
        EXPECT_EQ(folder_.read("Movkem.Dat"), made ? "" : ours());
    }
}

// The copy window closes the record file and opens it again as it goes. Where
// that open fails (the folder unsearchable for a moment), the person is told
// in the system's words, and the next step that reads or saves a film opens
// it again, judged as at every Save: the film then lands. "File number 1 is
// not open" is never what the person reads.
TEST_F(HeldCatalogue, ARecordFileThatCouldNotBeOpenedAgainOpensAtTheNextStep) {
    startAgain();
    app().userMenu(main().menu("mnuCopy"));
    {
        const platform::disk::SeamScope seam([&](Call call, const std::string& path) {
            return call == Call::Open && fs::path(path).filename() == "Movkem.Dat" ? EACCES : 0;
        });
        app().window("frmCopy").unload();
    }
    EXPECT_EQ(lastNotice(), "The catalogue file cannot be opened again.\r\nCannot open \"Movkem.Dat\": Permission "
                            "denied\r\nIt is opened again at the next step that reads or saves a film.");
    typeAFilm();
    save();
    for (const auto& box : dialogs.shown()) EXPECT_EQ(box.text.find("is not open"), std::string::npos) << box.text;
    EXPECT_NE(folder_.read("Movkem.Dat").find("Covenant"), std::string::npos);
    EXPECT_EQ(folder_.read("Movkem.Dat").size(), ours().size());
    EXPECT_FALSE(program_->files().readOnly());
}

// A record file opened again is judged before anything of it is read: where
// another catalogue was renamed over the name meanwhile, or the catalogue
// was moved away, that is told, as the copy window goes or, where the file
// could not be opened again then, at the next step, which says that the
// record is not shown and why. Nothing was being written: no write is said
// to be refused. Nothing of another file is ever shown as the catalogue:
// every step reads the file held, as before the copy window closed it, so
// a catalogue moved away can still be viewed. Where the length was asked
// first (which tells no failure), the next read tells it.
TEST_F(HeldCatalogue, ARecordFileOpenedAgainIsJudgedBeforeAnythingOfItIsShown) {
    enum class Opened { AsTheWindowGoes, AtTheNextFilm, AtTheLengthAsked };
    struct Case {
        const char* what;
        Opened opened;
    };
    const Case cases[] = {{"opened as the copy window goes", Opened::AsTheWindowGoes},
                          {"opened at the next film", Opened::AtTheNextFilm},
                          {"opened as its length is asked", Opened::AtTheLengthAsked}};
    const std::vector<Change> all = changes();
    for (const Change* change : {&all.front(), &all[2]}) {
        const std::string& found = change->gone() ? kGoneFound : kReplacedFound;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(change->what) + ", " + c.what);
            startAgain();
            app().userMenu(main().menu("mnuCopy"));
            if (c.opened == Opened::AsTheWindowGoes) {
                happen(*change);
                app().window("frmCopy").unload();
                EXPECT_EQ(lastNotice(), found);
            } else {
                const platform::disk::SeamScope seam([&](Call call, const std::string& path) {
                    return call == Call::Open && fs::path(path).filename() == "Movkem.Dat" ? EACCES : 0;
                });
                app().window("frmCopy").unload();
            }
            if (c.opened != Opened::AsTheWindowGoes) happen(*change);
            if (c.opened == Opened::AtTheLengthAsked) {
                EXPECT_EQ(program_->files().lof(1), static_cast<std::int64_t>(ours().size()));
            }
            const std::size_t shownBefore = dialogs.shown().size();
            app().userClick(main().control("cmdNext"));
            if (c.opened != Opened::AsTheWindowGoes) {
                ASSERT_EQ(dialogs.shown().size(), shownBefore + 1);
                EXPECT_EQ(lastNotice(), "Record 2 of Movkem.Dat is not shown.\r\n" + found);
                EXPECT_EQ(main().control("txtTitle").text(), "Alien");
                app().userClick(main().control("cmdNext"));
            }
            EXPECT_TRUE(program_->files().readOnly());
            EXPECT_EQ(main().control("txtTitle").text(), "Heat");
            EXPECT_EQ(dialogs.shown().size(), shownBefore + (c.opened == Opened::AsTheWindowGoes ? 0 : 1))
                << lastNotice();
            if (change->cameInstead) {
                EXPECT_EQ(folder_.read("Movkem.Dat"), *change->cameInstead);
            } else {
                EXPECT_FALSE(folder_.exists("Movkem.Dat")) << "nothing is made in its place";
            }
        }
    }
}

// A list that walks the sorted titles reads the records too: where the
// record file opened again is another catalogue by then, the list says that
// the record is not shown and why, not that it could not be read.
TEST_F(HeldCatalogue, AListOverACatalogueReplacedMeanwhileSaysTheRecordIsNotShown) {
    startAgain();
    dialogs.queueMsg(platform::MsgResult::Ok);
    app().userMenu(main().menu("mnuSort"));
    app().userMenu(main().menu("mnuCopy"));
    {
        const platform::disk::SeamScope seam([&](Call call, const std::string& path) {
            return call == Call::Open && fs::path(path).filename() == "Movkem.Dat" ? EACCES : 0;
        });
        app().window("frmCopy").unload();
    }
    happen(changes().front());
    const std::size_t shownBefore = dialogs.shown().size();
    app().userMenu(main().menu("mnuAllTitles"));

    ASSERT_GT(dialogs.shown().size(), shownBefore);
    EXPECT_NE(lastNotice().find("Record 1 of Movkem.Dat is not shown.\r\nThe catalogue file \"Movkem.Dat\" was "
                                "replaced or moved since the program opened it.\r\n"),
              std::string::npos)
        << lastNotice();
}

// The run turns read-only when its file changed from outside. Should the
// folder not answer a look at that very moment, the run must not be
// writable again once it does: the title and every refusal agree.
TEST_F(HeldCatalogue, ARunToldReadOnlyStaysSoThoughItsFolderCouldNotBeLookedAt) {
    startAgain();
    typeAFilm();
    unittest::writeInPlace(catalogue(), unittest::recordBytes({"Aliens", "SF", "V"}), 0);
    {
        const std::string folder = folder_.path().string();
        const platform::disk::SeamScope seam([&](Call call, const std::string& path) {
            return call == Call::Look && path == folder ? EACCES : 0;
        });
        save();
    }
    EXPECT_EQ(lastNotice(), notSaved(kChanged));
    expectReadOnlyFromNowOn(kWasChanged);
}
