#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/net/HttpModule.h"
#include "tests/platform/runtime/UnusableModuleFiles.h"

namespace platform {
namespace {

TEST(HttpModuleTest, IsLookedForOnlyFromTheExecutablesFolder) {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto candidates = HttpModule::CandidatePaths();
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], (folder / HttpModule::kFileName).string());
    EXPECT_EQ(candidates[1], (folder.parent_path() / "lib" / "hollowfield" / HttpModule::kFileName).string());

    // Every build tree puts the module where the second candidate points.
    std::string error;
    EXPECT_NE(HttpModule::Get(error), nullptr) << error;
}

// A module that cannot be used is a clear error naming it, never a crash.
TEST(HttpModuleTest, AnUnusableFileIsAnErrorNamingIt) {
    platform::testing::ExpectUnusableModuleFilesAreRefused(
        "http-module", "", [](const std::string& path, std::string& failure) { return HttpModule::LoadFrom(path, failure); });
}

} // namespace
} // namespace platform
