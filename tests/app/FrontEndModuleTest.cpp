// The window front end is a module the game opens only when a run draws: a
// headless run never loads SDL, and a module that cannot be used is a clear
// error naming it.

#include <gtest/gtest.h>

#ifdef HF_HAVE_RENDER

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameRun.h"
#include "platform/render/RenderModule.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProgramModule.h"
#include "tests/app/LoadedLibraries.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/platform/runtime/UnusableModuleFiles.h"

namespace {

using platform::RenderModule;
using platform::testing::TemporaryFolder;

bool WindowLibrariesLoaded() { return hollowfield::testing::IsLoaded("libSDL2-2.0.so.0"); }
bool WindowModuleLoaded() { return hollowfield::testing::ModuleLoaded(RenderModule::kFileName); }

// What the child reports through its exit status.
enum ChildStatus { kPassed = 0, kLoadedBefore = 2, kHeadlessFailed, kHeadlessLoaded, kScreenshotFailed, kScreenshotDidNotLoad };

int RunsInChild() {
    if (WindowLibrariesLoaded()) return kLoadedBefore;
    TemporaryFolder data;
    hollowfield::AppOptions options = apptest::StartOptions();
    options.frames = 2;
    if (hollowfield::RunGame(options, data.Path()) != 0) return kHeadlessFailed;
    if (WindowLibrariesLoaded()) return kHeadlessLoaded;
    options.screenshot = data / "shot.png";
    if (hollowfield::RunGame(options, data.Path()) != 0 || !std::filesystem::exists(*options.screenshot))
        return kScreenshotFailed;
    return WindowLibrariesLoaded() ? kPassed : kScreenshotDidNotLoad;
}

// First in this file, and in a child process, so that what other tests load does not count.
TEST(FrontEndModule, OnlyARunThatDrawsLoadsTheWindowLibraries) {
    if (WindowModuleLoaded()) GTEST_SKIP() << "an earlier test in this process drew";
    ASSERT_FALSE(WindowLibrariesLoaded()) << "the program loads SDL before any run";
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    EXPECT_EQ(hollowfield::testing::ExitStatusInChild(RunsInChild), kPassed)
        << "2: loaded before the run, 3/5: a run failed, 4: the headless run loaded SDL, 6: the screenshot did not";
}

TEST(FrontEndModule, IsFoundFromTheBuildTreeAndAnUnusableFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_NE(RenderModule::Get(error), nullptr) << error;

    platform::testing::ExpectUnusableModuleFilesAreRefused(
        "window-module", "the window module ", [](const std::string& path, std::string& failure) { return RenderModule::LoadFrom(path, failure); });
}

}  // namespace

#endif
