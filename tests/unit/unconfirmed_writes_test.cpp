// Writes that happened though the disk did not confirm them: what the
// person is told is what is true. A switch whose file was renamed into
// place shows the new word, however its folder's flush went; a record in
// the file whose flush failed is saved, and the person told the disk did
// not confirm it is kept, not that nothing was saved.
#include "main_window_fixture.h"

#include "platform/disk/Seam.h"
#include "records/CatalogRecord.h"

#include <cerrno>
#include <optional>

using platform::disk::Call;

namespace {

class UnconfirmedWrites : public MainWindowTest {
protected:
    // From now on `call` fails for the file `name` of the folder.
    void failing(Call call, const std::string& name) {
        seam_.emplace([call, path = folder_.path(name)](Call made, const std::string& at) {
            return made == call && at == path ? EIO : 0;
        });
    }
    void TearDown() override {
        seam_.reset();
        MainWindowTest::TearDown();
    }
    std::optional<platform::disk::SeamScope> seam_;
};

} // namespace

TEST_F(UnconfirmedWrites, ASwitchWhoseFolderWillNotFlushShowsTheNewWord) {
    writeFile("AutoSave", "NO\r\n");
    start();
    failing(Call::SyncFolder, "AutoSave");
    dialogs.queueMsg(platform::MsgResult::Yes);
    app().userMenu(main().menu("mnuAutoSave"));
    EXPECT_EQ(dialogs.shown().size(), 1u) << "only the question: " << dialogs.shown().back().text;
    EXPECT_EQ(folder_.read("AutoSave"), "YES\r\n");
    EXPECT_EQ(main().control("txtAutoSave").text(), "Auto Save On");
}

TEST_F(UnconfirmedWrites, ASaveWhoseFlushFailsSaysTheRecordIsInTheFile) {
    records::CatalogRecord alien;
    alien.setField("Title", "Alien");
    writeFile("Movkem.Dat", alien.bytes());
    start();
    app().userClick(main().control("cmdEdit"));
    app().userClick(main().control("txtTitle"));
    app().userType("s");
    dialogs.shown().clear();
    dialogs.queueMsg(platform::MsgResult::Ok);
    failing(Call::Sync, "Movkem.Dat");
    app().userClick(main().control("cmdSave"));

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              "The record is in \"Movkem.Dat\", but the disk did not confirm that it is kept: Input/output error");
    EXPECT_EQ(dialogs.shown()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(folder_.read("Movkem.Dat").substr(0, 6), "Aliens");
    EXPECT_TRUE(main().control("lblSave").visible());
    EXPECT_EQ(var("EditMode"), "0");
}
