#pragma once
// Shared by the tests of the program's lazily opened modules: a missing file
// and a file that is no shared object are both refused, with an error that
// names the path (after `namedAs`, the words that say which module it was).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::testing {

template <class Load>
void ExpectUnusableModuleFilesAreRefused(const std::string& stem, const std::string& namedAs, Load load) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string missing = (folder / ("hf-no-such-" + stem + ".so")).string();
    const std::string garbage = (folder / ("hf-not-a-" + stem + ".so")).string();
    std::ofstream(garbage) << "not a shared object";
    for (const std::string& path : {missing, garbage}) {
        std::string error;
        EXPECT_EQ(load(path, error), nullptr) << path;
        EXPECT_NE(error.find(namedAs + path), std::string::npos) << error;
    }
    std::remove(garbage.c_str());
}

}  // namespace platform::testing
