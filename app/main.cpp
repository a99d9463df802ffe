// The executable: parses the command line, prepares the data folder and its
// log file, and makes one run of the game (app/GameRun) until --frames ends it,
// the player quits or closes the window, the script of --play ends, or
// SIGINT/SIGTERM arrives. Warnings and errors of every run also go to
// <data>/hollowfield.log (the last runs kept).

#include <csignal>
#include <exception>
#include <iostream>
#include <string>

#include "app/AppOptions.h"
#include "app/GameRun.h"
#include "game/GameBootstrap.h"
#include "platform/prefs/DataFolder.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/RunLogFile.h"

namespace {

void RequestQuit(int) { hollowfield::RequestGameQuit(); }

int Run(const hollowfield::AppOptions& options) {
    using namespace platform;
    const std::filesystem::path dataFolder =
        DataFolder::Prepare(options.dataDir, DataFolder::Environment::FromProcess());
    // Kept also when the game switches the console off, and until the last error is written.
    RunLogFile logFile(dataFolder, "hollowfield");
    try {
        return hollowfield::RunGame(options, dataFolder);
    } catch (const std::exception& error) {
        Log::Error(std::string("[App] ") + error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    hollowfield::AppOptions options;
    if (auto exitCode = hollowfield::ParseAppOptions(argc, argv, options)) return *exitCode;

    // The level filters the console only: the log file always takes warnings and errors.
    platform::StderrLogSink console(options.logLevel);
    platform::ScopedLogSink consoleScope(console);
    // A log level asked for on the command line is kept on in every build.
    if (options.logLevelGiven) game::GameBootstrap::SetSilencesDebugLog(false);
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    try {
        return Run(options);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("[App] ") + error.what());
        return 1;
    }
}
