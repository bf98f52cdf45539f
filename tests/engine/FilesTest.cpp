/*
 * Checks file lookup and writing in temporary folders that stand in for the package and the
 * writable folder. Lookup tries the search paths before the package root.
 */
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

TEST(Files, FindsFilesOnlyAndForgetsMisses) {
    const TemporaryFolder package;
    Files files(package.path(), package / "data");
    files.addSearchPath("images");
    // Asked before the file exists: the miss must not be remembered once the file is written.
    EXPECT_FALSE(files.exists("a/b.png"));

    ASSERT_TRUE(files.write(package / "a/b.png", "root"));
    EXPECT_EQ(files.read("a/b.png"), "root");
    ASSERT_TRUE(files.write(package / "images/a/b.png", "searched first"));
    EXPECT_EQ(files.read("a/b.png"), "searched first");

    // Neither an empty name nor a folder is a file. The last name has nine characters with a zero
    // byte in it; cut off there, it would match a real file.
    for (const std::string& name : {std::string(), std::string("a"), package.path(), std::string("a/b.png\0x", 9)}) {
        EXPECT_FALSE(files.exists(name)) << name;
    }
    EXPECT_EQ(files.writablePath(), package / "data/");
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    const LogCapture log;
    const TemporaryFolder data;
    const Files files(data.path(), data.path());
    ASSERT_TRUE(files.write(data / "folder/file", ""));

    EXPECT_FALSE(files.write(data / "folder", "text"));
    // Only the folder itself may remain, with no half-written file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
    EXPECT_EQ(log.warnings.size(), 1u);
}
