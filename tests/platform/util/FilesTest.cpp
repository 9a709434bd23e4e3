// Capped whole-file reads and replacing writes.
#include "platform/util/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/Files.h"

namespace fs = std::filesystem;

namespace {

// The process id in the name keeps test processes running side by side out of each other's folder.
// The destructor removes everything, so each test starts with an empty one.
struct FilesFolder : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("hb_files_" + std::to_string(::getpid()));
  FilesFolder() { fs::create_directories(dir); }
  ~FilesFolder() override { fs::remove_all(dir); }
  fs::path Write(const std::string& name, const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is handed back. Binary mode keeps the size equal to the text's length, which the
    // cap test counts on.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
};

TEST_F(FilesFolder, AFileAtTheCapIsReadWholeAndOneByteMoreIsRefused) {
  std::string why;
  EXPECT_EQ(eng::ReadFileCapped(Write("at", "12345"), 5, why), "12345");
  EXPECT_EQ(eng::ReadFileCapped(Write("over", "123456"), 5, why), std::nullopt);
  EXPECT_EQ(why, "the file is larger than 5 bytes");
}

TEST_F(FilesFolder, WhatIsNotAReadableFileSaysWhy) {
  std::string why;
  EXPECT_EQ(eng::ReadFileCapped(dir / "missing", 10, why), std::nullopt);
  EXPECT_EQ(why, "there is no such file");
  // The path exists here, so the reason must differ from that of a missing file.
  EXPECT_EQ(eng::ReadFileCapped(dir, 10, why), std::nullopt);
  EXPECT_EQ(why, "it is a folder");
}

TEST_F(FilesFolder, AReplacingWriteMakesItsFoldersAndLeavesNoTemporaryBehind) {
  std::string why;
  const fs::path file = dir / "a/b/doc.json";
  ASSERT_TRUE(eng::WriteFileReplacing(file, "first", why)) << why;
  ASSERT_TRUE(eng::WriteFileReplacing(file, "second", why)) << why;
  EXPECT_EQ(ReadFile(file), "second");
  EXPECT_FALSE(fs::exists(dir / "a/b/doc.json.tmp"));
}

TEST_F(FilesFolder, AFailedWriteLeavesTheOldFileAsItWas) {
  std::string why;
  const fs::path file = Write("kept", "old");
  // The temporary's name is the target's plus .tmp; a folder holding that name makes the write
  // fail before the old file is touched.
  fs::create_directory(dir / "kept.tmp");  // the temporary cannot be made
  EXPECT_FALSE(eng::WriteFileReplacing(file, "new", why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(ReadFile(file), "old");
}

}  // namespace
