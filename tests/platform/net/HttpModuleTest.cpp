#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/net/HttpModule.h"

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
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string missing = (folder / "hf-no-such-http-module.so").string();
    const std::string garbage = (folder / "hf-not-a-module.so").string();
    std::ofstream(garbage) << "not a shared object";
    for (const std::string& path : {missing, garbage}) {
        std::string error;
        EXPECT_EQ(HttpModule::LoadFrom(path, error), nullptr) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    std::remove(garbage.c_str());
}

} // namespace
} // namespace platform
