/*
 * Checks that a run log file receives warnings, errors and exceptions while it exists, that older
 * runs are shifted to numbered files, and that a file that cannot be opened does not stop logging.
 * Each test writes through the process-wide Log and reads the files back as text. The lifetime of
 * the RunLogFile object marks the run, so the tests use blocks to end it before they look at the
 * result.
 */
#include "platform/runtime/RunLogFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/runtime/Errors.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using namespace platform;

// Returns an empty string when the file cannot be opened, so a check that some text is absent
// would also pass on a missing file. Pair it with a check for text that must be there.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RunLogFileTest : public ::testing::Test {
protected:
    // The switch is shared by the whole process. Restoring it here covers tests that leave early
    // through a failed ASSERT.
    void TearDown() override { Log::SetEnabled(true); }
    platform::testing::TemporaryFolder folder;
};

// A release build switches the log off at start-up; the file still gets what a player
// would need to report: warnings, errors and exceptions, not the info lines.
TEST_F(RunLogFileTest, WarningsAndErrorsReachTheFileWhileTheLogIsSwitchedOff) {
    {
        RunLogFile file(folder.Path(), "hollowfield");
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.Path(), folder / "hollowfield.log");
        Log::SetEnabled(false);
        Log::Info("[Test] started");
        Log::Warning("[Test] kept aside");
        Log::Error("[Test] Save failed");
        Log::Exception(InvalidOperationError("[Test] broken"));
        // Written as it happens: a kill after this line loses nothing.
        EXPECT_NE(ReadText(file.Path()).find("Error: [Test] Save failed"), std::string::npos);
    }
    // The object is gone by now, so this line must no longer reach the file.
    Log::Error("[Test] after the run");
    const std::string text = ReadText(folder / "hollowfield.log");
    EXPECT_EQ(text.find("started"), std::string::npos) << text;
    EXPECT_NE(text.find("Warning: [Test] kept aside"), std::string::npos) << text;
    EXPECT_NE(text.find("Exception: [Test] broken"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the run"), std::string::npos) << text;
}

TEST_F(RunLogFileTest, TheLastRunsAreKept) {
    for (int run = 1; run <= 7; ++run) {
        // The limit of 3 includes the current file. After seven runs, 7, 6 and 5 remain under the
        // plain name, .1 and .2, and there is no .3. The object ends with each round, so every run
        // opens anew.
        RunLogFile file(folder.Path(), "hollowfield", 3);
        Log::Warning("[Test] run " + std::to_string(run));
    }
    EXPECT_NE(ReadText(folder / "hollowfield.log").find("run 7"), std::string::npos);
    EXPECT_NE(ReadText(folder / "hollowfield.1.log").find("run 6"), std::string::npos);
    EXPECT_NE(ReadText(folder / "hollowfield.2.log").find("run 5"), std::string::npos);
    EXPECT_EQ(ReadText(folder / "hollowfield.log").find("run 6"), std::string::npos) << "one run per file";
    EXPECT_FALSE(std::filesystem::exists(folder / "hollowfield.3.log"));
}

TEST_F(RunLogFileTest, AFolderThatCannotBeWrittenLeavesTheRunWithoutAFile) {
    MemoryLogSink sink;
    ScopedLogSink scoped(sink, true);
    // The subfolder does not exist and is not created, so opening fails. The constructor reports
    // this as a warning and does not throw.
    RunLogFile file(folder / "missing", "hollowfield");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(sink.Contains("[Log] Could not open the log file", LogLevel::Warning));
    Log::Error("[Test] still logged");
    EXPECT_TRUE(sink.Contains("[Test] still logged"));
}

}  // namespace
