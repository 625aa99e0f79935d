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
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string kReplaced =
    "The catalogue file \"Movkem.Dat\" was replaced or moved since the program opened it, so nothing is written "
    "into it.\r\nStart the program again to work on the file that stands there now. Until then the catalogue is "
    "open read-only.";
const std::string kChanged =
    "The catalogue file \"Movkem.Dat\" was changed from outside since the program opened it, so nothing is written "
    "into it.\r\nStart the program again to work on it as it is now. Until then the catalogue is open read-only.";
const std::string kWasReplaced = "because its file was replaced or moved since the program opened it";
const std::string kWasChanged = "because its file was changed from outside since the program opened it";

std::string notSaved(const std::string& why) {
    return "The record could not be saved.\r\n" + why + "\r\nYour typed record is still on the screen.";
}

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
        TearDown();
        dialogs.shown().clear();
        fs::remove(folder_.path() / "Movkem.Dat");
        writeFile("Held.Dat", ours());
        fs::create_hard_link(folder_.path() / "Held.Dat", folder_.path() / "Movkem.Dat");
        const platform::disk::SeamScope seam(
            [lockTry](Call call, const std::string&) { return call == Call::TryLock ? lockTry : 0; });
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
        const std::string& told() const { return inPlace ? kChanged : kReplaced; }
        const std::string& because() const { return inPlace ? kWasChanged : kWasReplaced; }
    };
    std::vector<Change> changes() const {
        return {{"a sound catalogue renamed over it", unittest::recordBytes({"Rebecca", "DR", "V"})},
                {"copied as text", std::string(647, 'x') + "\n" + std::string(647, 'y') + "\n"},
                {"moved away", std::nullopt}};
    }
    void happen(const Change& change) {
        if (change.inPlace) return unittest::writeInPlace(catalogue(), *change.cameInstead);
        fs::remove(folder_.path() / "Movkem.Dat");
        if (!change.cameInstead) return;
        writeFile("Copied.Dat", *change.cameInstead);
        fs::rename(folder_.path() / "Copied.Dat", folder_.path() / "Movkem.Dat");
    }
    // Neither the held file nor the one that came took a byte.
    void expectNothingWritten(const Change& change) {
        EXPECT_EQ(folder_.read("Held.Dat"), change.inPlace ? *change.cameInstead : ours());
        if (change.cameInstead) {
            EXPECT_EQ(folder_.read("Movkem.Dat"), *change.cameInstead);
        } else {
            EXPECT_FALSE(folder_.exists("Movkem.Dat")) << "nothing is made in its place";
        }
    }
    void expectReadOnlyFromNowOn(const std::string& because = kWasReplaced) {
        EXPECT_TRUE(program_->files().readOnly());
        EXPECT_EQ(main().titleNote(), " (read-only)");
        app().userClick(main().control("cmdEdit"));
        EXPECT_NE(lastNotice().find(because), std::string::npos) << lastNotice();
    }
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

            EXPECT_EQ(lastNotice(), notSaved(kReplaced));
            expectNothingWritten(change);
            expectReadOnlyFromNowOn();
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
// leads to: the Save is told as failed, never reported saved, and the film
// stays on the screen. So for a new film as for an edit.
TEST_F(HeldCatalogue, ASaveThatARenameOverTheNameRacesIsToldNotSaved) {
    const std::string cameInstead = unittest::recordBytes({"Rebecca", "DR", "V"});
    for (const bool newFilm : {false, true}) {
        SCOPED_TRACE(newFilm ? "a new film" : "an edit of film 1");
        startAgain();
        typeAFilm(newFilm);
        {
            bool renamed = false;
            const platform::disk::SeamScope seam([&](Call call, const std::string& path) {
                if (call == Call::Write && !renamed && fs::path(path).filename() == "Movkem.Dat") {
                    renamed = true;
                    writeFile("Copied.Dat", cameInstead);
                    fs::rename(folder_.path() / "Copied.Dat", catalogue());
                }
                return 0;
            });
            save();
        }
        EXPECT_EQ(lastNotice(), notSaved(kReplaced));
        EXPECT_NE(main().control("txtTitle").text().find("Covenant"), std::string::npos);
        EXPECT_EQ(folder_.read("Movkem.Dat"), cameInstead);
        expectReadOnlyFromNowOn();
        EXPECT_EQ(folder_.read("Movkem.Dat"), cameInstead);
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

// A catalogue restored in place while a film goes in: the film's own write
// moves the file's time on, so only its length can tell that another write
// cut or grew it meanwhile. The Save is not reported saved.
TEST_F(HeldCatalogue, AFileRewrittenInPlaceAsAFilmGoesInIsToldNotSaved) {
    const std::string restored = ours() + unittest::recordBytes({"Rebecca", "DR", "V"});
    startAgain();
    typeAFilm();
    {
        bool rewritten = false;
        const platform::disk::SeamScope seam([&](Call call, const std::string& path) {
            if (call == Call::Sync && !rewritten && fs::path(path).filename() == "Movkem.Dat") {
                rewritten = true;
                unittest::writeInPlace(catalogue(), restored);
            }
            return 0;
        });
        save();
    }
    EXPECT_EQ(lastNotice(), notSaved(kChanged));
    EXPECT_NE(main().control("txtTitle").text().find("Covenant"), std::string::npos);
    EXPECT_EQ(folder_.read("Movkem.Dat"), restored);
    expectReadOnlyFromNowOn(kWasChanged);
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
    EXPECT_EQ(lastNotice(), kReplaced);
    save();
    EXPECT_NE(lastNotice().find("could not be saved"), std::string::npos) << lastNotice();
    EXPECT_EQ(folder_.read("Movkem.Dat"), ours());
    expectReadOnlyFromNowOn();
}

// A look at the catalogue that fails (a folder unsearchable for a moment, a
// share that timed out) says nothing of the file: the Save is refused in
// the system's words about the look, nothing is written and the run stays
// writable, so the next Save looks again and writes. So too when the look
// after the write fails: the film is in the file, but whether the name
// still leads there is not known, so it is not reported saved.
TEST_F(HeldCatalogue, ALookThatFailsIsToldAsItselfAndTheNextSaveLooksAgain) {
    for (const bool afterTheWrite : {false, true}) {
        SCOPED_TRACE(afterTheWrite ? "the look after the write" : "the look before the write");
        startAgain();
        typeAFilm();
        {
            bool written = false;
            const platform::disk::SeamScope seam([&](Call call, const std::string& path) {
                if (fs::path(path).filename() != "Movkem.Dat") return 0;
                if (call == Call::Write) written = true;
                return call == Call::Look && written == afterTheWrite ? EACCES : 0;
            });
            save();
        }
        EXPECT_EQ(lastNotice(), notSaved("Cannot look at \"Movkem.Dat\": Permission denied"));
        if (!afterTheWrite) {
            EXPECT_EQ(folder_.read("Movkem.Dat"), ours());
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
