// Whole runs of the game as the command line starts them, headless: scripted
// play, --scene after the start scene, and the exit codes of failed runs.

#include "app/GameRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

using platform::testing::TemporaryFolder;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GameRun : public ::testing::Test {
protected:
    // Writes the script and makes one headless run of it over a data folder.
    int Run(const std::string& script, const TemporaryFolder& data, std::optional<std::string> scene = std::nullopt,
            std::optional<int> frames = std::nullopt) {
        // The counter is raised first, so a test's first script is script1.jsonl and its second
        // script2.jsonl. Scripts have a folder of their own, apart from the data folder whose
        // contents the tests compare.
        const auto file = scripts_.Path() / ("script" + std::to_string(++count_) + ".jsonl");
        // The unnamed stream is destroyed, and so flushed and closed, at the end of this
        // statement. The whole script is on disk before RunGame opens it.
        std::ofstream(file) << script;
        hollowfield::AppOptions options;
        options.headless = true;
        options.contentDir = HF_CONTENT_DIR;
        options.passTutorial = true;
        options.play = file;
        options.scene = std::move(scene);
        options.frames = frames;
        return hollowfield::RunGame(options, data.Path());
    }

    // Opens the finished run's preferences afresh from disk. An empty result means that no save
    // ever wrote the key, which is how the tests tell a run that saved from one that did not.
    std::string SavedSnapshot(const TemporaryFolder& data) {
        auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
        return prefs->GetString("DataPlayerPrefs", "");
    }

    // The game's dates come from the device clock: fixed, so that runs can match.
    platform::ScopedDeviceClock clock_{platform::TimeSpan(0), platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc)};
    // Declared before capture_ because members are destroyed in reverse order: the capture must
    // end while the sink it writes to still exists.
    platform::MemoryLogSink log_;
    platform::ScopedLogSink capture_{log_, true};
    TemporaryFolder scripts_;
    int count_ = 0;
};

constexpr const char* kPlay =
    "// walk, go to the background and back, then quit\n"
    "{\"wait\": 3}\n"
    "{\"key\": \"W\", \"frames\": 4}\n"
    "{\"stick\": [0.5, 1], \"frames\": 30}\n"
    "{\"pause\": true}\n"
    "{\"wait\": 5}\n"
    "{\"pause\": false}\n"
    "{\"wait\": 40}\n"
    "{\"quit\": true}\n";

// Compares the whole database file and not only the snapshot, so any value that differs from run
// to run, such as a real time of day, would fail it. The fixed clock_ is what makes equal bytes
// possible.
TEST_F(GameRun, TheSameScriptTwiceSavesTheSameBytes) {
    TemporaryFolder first, second;
    ASSERT_EQ(Run(kPlay, first), 0);
    ASSERT_EQ(Run(kPlay, second), 0);
    const std::string a = ReadBytes(first.Path() / "prefs.sqlite");
    // Without this check two missing files would both read as empty and count as equal.
    ASSERT_FALSE(a.empty());
    // A plain comparison inside EXPECT_TRUE keeps the raw database bytes out of the failure
    // message.
    EXPECT_TRUE(a == ReadBytes(second.Path() / "prefs.sqlite")) << "the saved files differ";
    EXPECT_FALSE(SavedSnapshot(first).empty()) << "the quit is a save point of the game";
}

TEST_F(GameRun, AQuitInTheScriptEndsTheRunAndSaves) {
    TemporaryFolder data;
    // Far more frames than the script lasts: the quit ends the run, not the count.
    EXPECT_EQ(Run("{\"wait\": 5}\n{\"quit\": true}\n{\"wait\": 100000}\n", data, std::nullopt, 1'000'000), 0);
    EXPECT_FALSE(SavedSnapshot(data).empty());
}

// The bootstrap object is looked for only once WindowCheck has appeared, so it must have outlived
// the start scene. A wait that runs out makes the run exit with 1, as the SceneNeverCame case
// below shows, so the exit code 0 covers all three waits.
TEST_F(GameRun, SceneLoadsAfterTheStartSceneHasBootedTheGame) {
    TemporaryFolder data;
    EXPECT_EQ(Run("{\"waitScene\": \"WindowCheck\", \"timeout\": 60}\n{\"waitObject\": \"GameBootstrap\", \"timeout\": 1}\n"
                  "{\"waitObject\": \"RedCube\", \"timeout\": 1}\n{\"quit\": true}\n",
                  data, "WindowCheck"),
              0);
    EXPECT_FALSE(SavedSnapshot(data).empty()) << "the game core saved at the quit";
}

#ifdef HF_HAVE_RENDER
TEST_F(GameRun, AScreenshotFrameWithoutAFrameCountRunsUntilThatFrame) {
    TemporaryFolder data;
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.scene = "WindowCheck";
    options.screenshot = data.Path() / "shot.png";
    // Neither frames nor a play script is set, so nothing but the screenshot frame is left to end
    // this run.
    options.screenshotFrame = 5;
    EXPECT_EQ(hollowfield::RunGame(options, data.Path()), 0);
    EXPECT_TRUE(std::filesystem::exists(*options.screenshot));
}
#endif

// The cases fall in two groups. A script that does not parse and an unknown scene are refused
// before the game starts, so nothing is saved; a missing element or a wait that runs out fails in
// the middle of play.
TEST_F(GameRun, FailedRunsExitNonZeroAndSayWhy) {
    struct Case {
        const char* name;
        std::string script;
        std::optional<std::string> scene;
        std::string error;
        bool ran;  // whether the game started (and saved) at all
    };
    const Case cases[] = {
        {"MalformedLine", "{\"wait\": 1}\n{\"tap\": \n", std::nullopt, "line 2: not JSON", false},
        {"UnknownStep", "{\"wait\": 1}\n\n{\"jump\": 1}\n", std::nullopt, "line 3: no step", false},
        {"UnknownElement", "{\"wait\": 2}\n{\"tap\": \"NoSuchButton\"}\n{\"quit\": true}\n", std::nullopt,
         "line 2: no active object named 'NoSuchButton'", true},
        {"SceneNeverCame", "{\"waitScene\": \"Elsewhere\", \"timeout\": 5}\n", std::nullopt,
         "line 1: scene 'Elsewhere' did not appear within 5 frames", true},
        {"UnknownScene", "{\"quit\": true}\n", std::string("NoSuchScene"), "Scene 'NoSuchScene' is not in the build list",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder data;
        // The fixture's log is shared by all the cases; without clearing it, a message from an
        // earlier case could satisfy a later one.
        log_.Clear();
        EXPECT_EQ(Run(c.script, data, c.scene), 1);
        EXPECT_TRUE(log_.Contains(c.error)) << c.error;
        if (!c.ran) {
            EXPECT_TRUE(SavedSnapshot(data).empty());
        }
    }
}

}  // namespace
