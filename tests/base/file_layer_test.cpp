// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/file_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/test_services.h"

namespace br {
namespace {

using FileLayer = test::FileFixture;

// The size measured at opening bounds the reads: from position 90 of 95, a request for 100 bytes
// gives 5 and leaves the position at 95. Reading on from there gives 0 and is no error.
TEST_F(FileLayer, ReadsStopAtTheSizeMeasuredAtOpening) {
    writeText("data.bin", std::string(95, 'x'));
    FileHandle f = openFile("data.bin", 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fileSize(f), 95);
    seekFile(f, 90, SEEK_FROM_START);
    char buf[100];
    EXPECT_EQ(readFile(f, buf, 100), 5);
    EXPECT_EQ(filePosition(f), 95);
    EXPECT_TRUE(atEndOfFile(f));
    EXPECT_EQ(readFile(f, buf, 100), 0);
    // A 0 from readByte at the end looks the same as a zero byte in the file, so only atEndOfFile
    // tells the two apart.
    EXPECT_EQ(readByte(f), 0);
    EXPECT_TRUE(closeFile(f));
}

// Each read moves the position on, which the relative seeks count on: 2 before the end of six
// bytes is index 4, the 'e', and reading it leads to 5, from where one back is the 'e' again.
TEST_F(FileLayer, SeekOriginsAndRewind) {
    writeText("abc.bin", "abcdef");
    FileHandle f = openFile("abc.bin", 0);
    ASSERT_NE(f, nullptr);
    seekFile(f, -2, SEEK_FROM_END);
    EXPECT_EQ(readByte(f), 'e');
    seekFile(f, -1, SEEK_FROM_CURRENT);  // one byte back
    EXPECT_EQ(readByte(f), 'e');
    // The position is 5 here, so the target would be -5.
    seekFile(f, -10, SEEK_FROM_CURRENT);  // before the start: clamped
    EXPECT_EQ(filePosition(f), 0);
    EXPECT_EQ(readByte(f), 'a');
    rewindFile(f);
    EXPECT_EQ(filePosition(f), 0);
    closeFile(f);
}

// A name is put behind the write folder, "data/" in this fixture, or behind the read folder,
// depending on the flags. The same name can therefore exist for one and be missing for the other.
TEST_F(FileLayer, FoldersAndBackslashesResolve) {
    FileHandle f = openFile("config.xml", OPEN_WRITE | OPEN_IN_WRITE_FOLDER);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(writeFile(f, "hi", 2), 2);
    EXPECT_TRUE(closeFile(f));
    EXPECT_EQ(readText("data/config.xml"), "hi");

    std::filesystem::create_directory(root / "data" / "sub");
    // A backslash is an ordinary character in a POSIX file name. Unless it were turned into a
    // slash, this would create a file called "sub\name.txt" directly in data/.
    f = openFile("sub\\name.txt", OPEN_WRITE | OPEN_IN_WRITE_FOLDER);
    ASSERT_NE(f, nullptr);
    closeFile(f);
    EXPECT_TRUE(exists("data/sub/name.txt"));

    // Reading without OPEN_IN_WRITE_FOLDER uses the (empty) read folder.
    writeText("top.txt", "t");
    EXPECT_TRUE(fileExists("top.txt", 0));
    EXPECT_FALSE(fileExists("top.txt", OPEN_IN_WRITE_FOLDER));
    EXPECT_TRUE(fileExists("config.xml", OPEN_IN_WRITE_FOLDER));
    // Update and append resolve in the write folder too.
    f = openFile("config.xml", OPEN_APPEND);
    ASSERT_NE(f, nullptr);
    writeFile(f, "!", 1);
    closeFile(f);
    // The two bytes written earlier stay in front: appending carries the old contents over instead
    // of starting an empty file.
    EXPECT_EQ(readText("data/config.xml"), "hi!");
}

// The folder given here is already a full path. With the program folder put in front of it as
// well, the path would lead nowhere and the file would not turn up in data/.
TEST_F(FileLayer, AbsoluteFoldersAreNotPutBehindTheProgramFolder) {
    const std::string elsewhere = (root / "data").string() + "/";
    ASSERT_TRUE(setWriteFolder(elsewhere.c_str(), false));
    FileHandle f = openFile("scores.vhs", OPEN_WRITE | OPEN_IN_WRITE_FOLDER);
    ASSERT_NE(f, nullptr);
    closeFile(f);
    EXPECT_TRUE(exists("data/scores.vhs"));
}

// A refused opening must not use up a table entry, so the count is compared before and after three
// failures: a file that is not there, a name too long by itself, and one too long only with its
// folders.
TEST_F(FileLayer, MissingFilesAndOverlongNamesLeaveTheTableUnchanged) {
    const int before = openFileCount();
    EXPECT_EQ(openFile("missing.bin", 0), nullptr);
    EXPECT_EQ(openFile(std::string(300, 'n').c_str(), 0), nullptr);
    // The name fits, but not behind the program and write folders.
    EXPECT_EQ(openFile(std::string(250, 'n').c_str(), OPEN_WRITE | OPEN_IN_WRITE_FOLDER), nullptr);
    EXPECT_EQ(openFileCount(), before);
    EXPECT_FALSE(setWriteFolder(std::string(256, 'f').c_str(), false));
    EXPECT_FALSE(setWriteFolder("other/", true));  // this system cannot move the folder
    // Both refused calls leave the folder in use as it was.
    EXPECT_STREQ(writeFolder(), "data/");
}

// Flags of 0 open for reading just as OPEN_READ_ONLY does. A refused write takes 0 bytes and must
// not move the position, or the next read would skip data.
TEST_F(FileLayer, WritesAreRefusedOnReadOnlyFiles) {
    writeText("ro.bin", "abc");
    for (uint32_t flags : {0u, uint32_t(OPEN_READ_ONLY)}) {
        FileHandle f = openFile("ro.bin", flags);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(writeFile(f, "zz", 2), 0);
        EXPECT_EQ(filePosition(f), 0);
        closeFile(f);
    }
    EXPECT_EQ(readText("ro.bin"), "abc");
}

TEST_F(FileLayer, BigEndianNumbersAndStrings) {
    FileHandle f = openFile("n.bin", OPEN_WRITE);
    ASSERT_NE(f, nullptr);
    writeInt32BE(f, 0x01020304u);
    writeInt16BE(f, 0xBEEF);
    // The 9 bytes are "name", its zero and "rest" without a zero of its own, so the byte 7 follows
    // directly. The whole file is 4 + 2 + 9 + 1 = 16 bytes.
    writeFile(f, "name\0rest", 9);
    writeByte(f, 7);
    ASSERT_TRUE(closeFile(f));
    // The length is spelled out because a string built from the pointer alone would end at the
    // zero after "name".
    EXPECT_EQ(readText("n.bin"), std::string("\x01\x02\x03\x04\xBE\xEFname\0rest\x07", 16));

    f = openFile("n.bin", 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(readInt32BE(f), 0x01020304u);
    EXPECT_EQ(readInt16BE(f), 0xBEEFu);
    char text[8];
    // The closing zero is consumed along with the text, so the next read starts at the 'r' of
    // "rest".
    EXPECT_TRUE(readString(f, text, sizeof text));
    EXPECT_STREQ(text, "name");
    EXPECT_TRUE(readString(f, text, 3));  // capacity 3 keeps two characters
    EXPECT_STREQ(text, "re");
    closeFile(f);

    writeText("one.bin", "\x05");
    f = openFile("one.bin", 0);
    EXPECT_EQ(readInt16BE(f), 0x0500u);  // a missing byte counts as 0
    closeFile(f);
    // Even on failure the buffer is set to an empty text, so the "re" of the earlier read does not
    // linger.
    EXPECT_FALSE(readString(f, text, sizeof text));  // no longer open
    EXPECT_STREQ(text, "");
}

// The stranger is a valid address that openFile never gave out, so a handle has to be looked up in
// the table before anything behind it is touched. The end of file is reported as reached, which
// lets a loop that reads until the end stop.
TEST_F(FileLayer, UnknownHandlesAreHarmless) {
    FileHandle stranger = reinterpret_cast<FileHandle>(&fake);
    char buf[4];
    EXPECT_EQ(readFile(stranger, buf, 4), 0);
    EXPECT_EQ(writeFile(stranger, buf, 4), 0);
    EXPECT_EQ(filePosition(stranger), -1);
    EXPECT_EQ(fileSize(stranger), 0);
    EXPECT_TRUE(atEndOfFile(stranger));
    EXPECT_FALSE(closeFile(stranger));
    seekFile(stranger, 3, SEEK_FROM_START);
    EXPECT_FALSE(closeFile(nullptr));
}

// The cut is not reported: the result is true although 1001 of the 6000 characters are dropped.
TEST_F(FileLayer, WriteFormattedIsCutAt4999Characters) {
    FileHandle f = openFile("long.txt", OPEN_WRITE);
    ASSERT_NE(f, nullptr);
    const std::string big(6000, 'q');
    EXPECT_TRUE(writeFormatted(f, "%s", big.c_str()));
    ASSERT_TRUE(closeFile(f));
    EXPECT_EQ(readText("long.txt").size(), 4999u);
}

// The first two handles are not kept, so closeAllFiles alone can close them. The untracked file
// still counts in openFileCount, hence the 1 that remains.
TEST_F(FileLayer, CloseAllFilesKeepsOnlyUntrackedOnes) {
    writeText("a.bin", "a");
    ASSERT_NE(openFile("a.bin", 0), nullptr);
    ASSERT_NE(openFile("w.bin", OPEN_WRITE), nullptr);
    FileHandle log = openFile("log.txt", OPEN_UNTRACKED);
    ASSERT_NE(log, nullptr);
    closeAllFiles();
    EXPECT_EQ(openFileCount(), 1);
    EXPECT_TRUE(exists("w.bin"));  // closing committed the written file
    EXPECT_TRUE(closeFile(log));
    EXPECT_EQ(openFileCount(), 0);
}

// Opening one file repeatedly takes a new entry each time, so a single small file is enough to
// fill the table.
TEST_F(FileLayer, TableRefusesTheThousandAndFirstFile) {
    writeText("same.bin", "s");
    std::vector<FileHandle> open;
    for (int i = 0; i < FILE_TABLE_CAPACITY; ++i) {
        FileHandle f = openFile("same.bin", 0);
        ASSERT_NE(f, nullptr) << i;
        open.push_back(f);
    }
    EXPECT_EQ(openFile("same.bin", 0), nullptr);
    EXPECT_EQ(openFileCount(), FILE_TABLE_CAPACITY);
    // Closing out of order keeps every remaining entry reachable.
    for (size_t i = 0; i < open.size(); i += 2) EXPECT_TRUE(closeFile(open[i]));
    // An unknown handle would give size 0, so a 1 shows that the entry is still found after its
    // neighbours were removed.
    for (size_t i = 1; i < open.size(); i += 2) EXPECT_EQ(fileSize(open[i]), 1) << i;
    closeAllFiles();
    EXPECT_EQ(openFileCount(), 0);
}

// A write that stops half-way never destroys the previous file.
TEST_F(FileLayer, InterruptedWritesKeepThePreviousFile) {
    writeText("data/scores.vhs", "old contents");
    // The budget is the number of bytes the fake medium accepts before it is full; -1 sets no
    // limit.
    struct Case {
        const char* what;
        long writeBudget;
        bool failFlush;
        bool failRename;
    } cases[] = {
        {"disk full mid-write", 4, false, false},
        {"flush to the medium fails", -1, true, false},
        {"replacing the old file fails", -1, false, true},
    };
    for (const Case& c : cases) {
        fake.writeBudget = c.writeBudget;
        fake.failFlush = c.failFlush;
        fake.failRename = c.failRename;
        testing::internal::CaptureStderr();
        FileHandle f = openFile("scores.vhs", OPEN_WRITE | OPEN_IN_WRITE_FOLDER);
        ASSERT_NE(f, nullptr) << c.what;
        writeFormatted(f, "new contents that are longer");
        // The result of the write is not looked at, since a failed flush or rename shows only at
        // closing. Callers learn from closeFile whether the file was saved.
        EXPECT_FALSE(closeFile(f)) << c.what;
        // One line, naming the file, however many writes failed before the close.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
        EXPECT_NE(said.find((root / "data/scores.vhs").string() + " ("), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(readText("data/scores.vhs"), "old contents") << c.what;
        EXPECT_FALSE(exists("data/scores.vhs.tmp")) << c.what;
    }
    fake.writeBudget = -1;
    fake.failFlush = fake.failRename = false;

    // A process killed before closing leaves the old file too.
    FileHandle f = openFile("scores.vhs", OPEN_WRITE | OPEN_IN_WRITE_FOLDER);
    writeFormatted(f, "half");
    // The new text reaches the real name only at closing, so looking before closeFile shows what a
    // killed process would leave.
    EXPECT_EQ(readText("data/scores.vhs"), "old contents");
    EXPECT_TRUE(closeFile(f));
    EXPECT_EQ(readText("data/scores.vhs"), "half");
}

// A save folder that went away: the file cannot even be begun.
TEST_F(FileLayer, AFolderThatWentAwayIsReportedOnceAndWritesNothing) {
    // The folder is accepted without having to exist; the failure comes when a file is opened for
    // writing in it.
    ASSERT_TRUE(setWriteFolder("gone/", false));
    testing::internal::CaptureStderr();
    EXPECT_EQ(openFile("back.dat", OPEN_WRITE | OPEN_IN_WRITE_FOLDER), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "beadranks: cannot save " + (root / "gone/back.dat").string() +
                        " (No such file or directory); the previous file is kept\n");
    EXPECT_FALSE(exists("gone"));
    // Reading a missing file is no failure to report.
    testing::internal::CaptureStderr();
    EXPECT_EQ(openFile("back.dat", OPEN_IN_WRITE_FOLDER), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(FileLayer, FailedWritesReportTheBytesTaken) {
    FileHandle f = openFile("short.bin", OPEN_WRITE);
    ASSERT_NE(f, nullptr);
    fake.writeBudget = 3;
    EXPECT_EQ(writeFile(f, "abcdef", 6), 3);
    EXPECT_EQ(filePosition(f), 3);
    fake.writeBudget = -1;
    // The medium has room again, but the handle remembers that a write fell short. Closing must
    // still fail, or a file holding only "abc" would be put in place.
    EXPECT_FALSE(closeFile(f));
    EXPECT_FALSE(exists("short.bin"));
}

}  // namespace
}  // namespace br
