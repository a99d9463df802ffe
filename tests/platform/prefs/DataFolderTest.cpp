/*
 * Checks how the data folder is chosen, created and reported when it can't be had. Resolve works
 * purely on the flag and the Environment it is handed, so the tables below can try many
 * combinations without touching the real process; Create makes the folder, and Prepare does both
 * in one call. Failures surface as DataFolderError, and the tests look for the useful part of its
 * message instead of the full text. Only the last test changes real environment variables, through
 * scoped helpers.
 */
#include "platform/prefs/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/ScopedVariable.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform {
namespace {

using testing::ScopedVariable;

using Env = DataFolder::Environment;

TEST(DataFolderTest, ResolvesFlagThenXdgThenHome) {
    const std::filesystem::path cwd = std::filesystem::current_path();
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> flag;
        Env env;
        std::filesystem::path expected;
    };
    // Paths compare element by element, so a trailing slash counts: "/srv/./saves/../other/" must
    // give "/srv/other/", not "/srv/other". An Environment lists the XDG value first and the home
    // folder second.
    const std::vector<Case> cases = {
        {"flag wins over both variables", "/srv/saves", {"/xdg", "/home/p"}, "/srv/saves"},
        {"relative flag is made absolute", "saves/here", {"/xdg", "/home/p"}, cwd / "saves/here"},
        {"flag is normalised", "/srv/./saves/../other/", {}, "/srv/other/"},
        {"xdg when no flag", std::nullopt, {"/xdg", "/home/p"}, "/xdg/hollowfield"},
        {"xdg with a trailing slash", std::nullopt, {"/xdg/", "/home/p"}, "/xdg/hollowfield"},
        {"empty xdg falls back to home", std::nullopt, {"", "/home/p"}, "/home/p/.local/share/hollowfield"},
        {"relative xdg is ignored", std::nullopt, {"rel/xdg", "/home/p"}, "/home/p/.local/share/hollowfield"},
        {"home when no xdg", std::nullopt, {std::nullopt, "/home/p"}, "/home/p/.local/share/hollowfield"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataFolder::Resolve(c.flag, c.env), c.expected);
    }
}

TEST(DataFolderTest, ResolutionErrorsSayWhatIsMissing) {
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> flag;
        Env env;
        const char* message;
    };
    // An empty flag is an error even with both variables usable: a flag that was given never falls
    // through to them. Empty strings and a relative XDG path count as missing, so with no home
    // folder nothing is left to choose.
    const std::vector<Case> cases = {
        {"empty flag", std::filesystem::path(), {"/xdg", "/home/p"}, "--data-dir is empty"},
        {"nothing set", std::nullopt, {std::nullopt, std::nullopt}, "Cannot find a data folder"},
        {"everything empty", std::nullopt, {"", ""}, "Cannot find a data folder"},
        {"only a relative xdg", std::nullopt, {"rel", std::nullopt}, "Cannot find a data folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DataFolder::Resolve(c.flag, c.env);
            // Reached only when no exception was thrown; without it a case that resolves would
            // pass unnoticed.
            ADD_FAILURE() << "resolved";
        } catch (const DataFolderError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(DataFolderTest, CreatesMissingParentsAndAcceptsAnExistingFolder) {
    testing::TemporaryFolder temp;
    std::filesystem::path nested = temp / "a/b/c";
    EXPECT_EQ(DataFolder::Create(nested), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // A second call on the same path must succeed, as the folder will already exist on later
    // launches.
    EXPECT_EQ(DataFolder::Create(nested), nested);

    EXPECT_EQ(DataFolder::Prepare(std::nullopt, {(temp / "xdg").string(), std::nullopt}), temp / "xdg/hollowfield");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "xdg/hollowfield"));
}

TEST(DataFolderTest, AFolderThatCannotBeCreatedIsNamed) {
    testing::TemporaryFolder temp;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Create meets it. A regular file can be neither used as a folder nor given a child, which
    // covers both paths of the loop.
    std::ofstream(temp / "plain file") << "x";
    for (const auto& path : {temp / "plain file", temp / "plain file/child"}) {
        SCOPED_TRACE(path.string());
        try {
            DataFolder::Create(path);
            ADD_FAILURE() << "created";
        } catch (const DataFolderError& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
        }
    }
}

TEST(DataFolderTest, ReadsTheProcessEnvironment) {
    {
        ScopedVariable xdg("XDG_DATA_HOME", "/from/xdg");
        ScopedVariable home("HOME", "/from/home");
        Env env = Env::FromProcess();
        EXPECT_EQ(env.xdgDataHome, "/from/xdg");
        EXPECT_EQ(env.home, "/from/home");
    }
    {
        ScopedVariable xdg("XDG_DATA_HOME", nullptr);
        ScopedVariable home("HOME", "");
        Env env = Env::FromProcess();
        // Unset and empty variables both come out as an empty optional, so the two look the same
        // to code that reads Env.
        EXPECT_EQ(env.xdgDataHome, std::nullopt);
        EXPECT_EQ(env.home, std::nullopt);
    }
}

}  // namespace
}  // namespace platform
