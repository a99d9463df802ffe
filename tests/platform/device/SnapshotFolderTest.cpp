// Snapshots kept as files: names never leave the folder, and a file that is
// not whole is never read as a snapshot.

#include "platform/device/SnapshotFolder.h"

#include <gtest/gtest.h>

#include "platform/codec/Utf8.h"

#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform {
namespace {

std::vector<std::byte> Bytes(const std::string& text) { return Utf8::Encode(text); }

SnapshotMetadata Meta(const std::string& name) {
    return SnapshotMetadata{name, "d", TimeSpan(0, 1, 2), DateTime(2026, 12, 30, 8, 0, 0, DateTimeKind::Utc)};
}

TEST(SnapshotFolderTest, AnyFileNameStaysInsideTheFolder) {
    testing::TemporaryFolder root;
    SnapshotFolder folder(root / "saves");
    const std::vector<std::string> names = {"../escaped", "/etc/passwd", "a/b", "..", "Привет", "CloudKey_main_Sep_1"};
    for (const auto& name : names) ASSERT_TRUE(folder.Write(Meta(name), Bytes("data of " + name))) << name;

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root.Path())) {
        EXPECT_EQ(entry.path().filename(), "saves");  // nothing beside the folder
        ++files;
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(folder.List().size(), names.size());
    for (const auto& name : names) {
        EXPECT_EQ(folder.Read(name), Bytes("data of " + name)) << name;
        EXPECT_EQ(folder.Find(name)->TotalTimePlayed, TimeSpan(0, 1, 2)) << name;
    }
    folder.Remove("../escaped");
    EXPECT_FALSE(folder.Read("../escaped").has_value());
}

TEST(SnapshotFolderTest, FilesThatAreNotWholeAreSkipped) {
    testing::TemporaryFolder root;
    SnapshotFolder folder(root.Path());
    ASSERT_TRUE(folder.Write(Meta("whole"), Bytes("0123456789")));
    ASSERT_TRUE(folder.Write(Meta("cut"), Bytes("0123456789")));
    // Cut the second file short, and leave a stray file and a temporary one.
    const auto cut = root / SnapshotFolder::DiskName("cut");
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 3);
    std::ofstream(root / SnapshotFolder::DiskName("garbage")) << "not json\n";
    std::ofstream(root / ".whole.snapshot.tmp-1-0") << "{}\n";

    const auto list = folder.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].FileName, "whole");
    EXPECT_FALSE(folder.Read("cut").has_value());

    // A rewrite replaces the snapshot whole.
    ASSERT_TRUE(folder.Write(Meta("whole"), Bytes("new")));
    EXPECT_EQ(folder.Read("whole"), Bytes("new"));
}

} // namespace
} // namespace platform
