// A Save whose record reaches the file but whose flush to the disk fails:
// the record is saved and shown as saved, and the person is told that the
// disk did not confirm it is kept, not that nothing was saved.
#include "main_window_fixture.h"

#include "platform/files/PosixIo.h"
#include "records/CatalogRecord.h"

#include <cerrno>

using platform::posix::Call;

TEST_F(MainWindowTest, ASaveWhoseFlushFailsSaysTheRecordIsInTheFile) {
    records::CatalogRecord alien;
    alien.setField("Title", "Alien");
    writeFile("Movkem.Dat", alien.bytes());
    start();
    app().userClick(main().control("cmdEdit"));
    app().userClick(main().control("txtTitle"));
    app().userType("s");
    dialogs.shown().clear();
    dialogs.queueMsg(platform::MsgResult::Ok);
    const std::string records = folder_.path("Movkem.Dat");
    platform::posix::setCallSeam([&](Call call, const std::string& path, const platform::posix::RunCall& run) {
        return call == Call::Sync && path == records ? EIO : run();
    });
    app().userClick(main().control("cmdSave"));
    platform::posix::setCallSeam({});

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              "The record is in \"Movkem.Dat\", but the disk did not confirm that it is kept: Input/output error");
    EXPECT_EQ(dialogs.shown()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(folder_.read("Movkem.Dat").substr(0, 6), "Aliens");
    EXPECT_TRUE(main().control("lblSave").visible());
    EXPECT_EQ(var("EditMode"), "0");
}
