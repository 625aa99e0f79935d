// The program's own failure codes travel where errno values do: each is
// one the system does not know, and each reads as words of its own.
#include "platform/disk/OwnErrors.h"
#include "platform/disk/PosixIo.h"
#include "platform/disk/ReadOnlyFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

namespace disk = platform::disk;

TEST(OwnErrors, EveryCodeIsNoErrnoAndReadsAsWordsOfItsOwn) {
    std::set<std::string> seen;
    for (int code = disk::kFirstOwnError; code < disk::kEndOfOwnErrors; ++code) {
        EXPECT_TRUE(std::string(std::strerror(code)).starts_with("Unknown error")) << code << " is a system errno";
        const std::string words = disk::errorText(code);
        EXPECT_FALSE(words.empty()) << code;
        EXPECT_EQ(words.find("Unknown error"), std::string::npos) << code << ": " << words;
        EXPECT_TRUE(seen.insert(words).second) << code << " reads as another code does: " << words;
    }
    // The refusal of a read-only catalogue reads alike wherever it is told.
    EXPECT_EQ(disk::errorText(disk::kCatalogueReadOnly), disk::readOnlyWords(std::nullopt, disk::Starts::Sentence));
}

} // namespace
