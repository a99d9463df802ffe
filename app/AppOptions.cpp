/*
 * Declares each switch to CLI11, parses argv, then copies the results into the caller's options.
 * Plain flags are bound straight to their bool fields, while options that take a value land in
 * locals first, because most of their fields are optionals that must stay empty when the switch is
 * absent. Checks on single values and rules between switches run inside the parse, so the copying
 * below it only sees accepted input. An empty return means carry on; a number is the exit code to
 * stop with.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <limits>
#include <map>
#include <string>

namespace hollowfield {

std::optional<int> ParseAppOptions(int argc, const char* const* argv, AppOptions& options) {
    CLI::App cli("Hollowfield, a zombie-survival game", "hollowfield");
    cli.set_version_flag("--version", std::string("hollowfield ") + HF_VERSION);

    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_flag("--developer", options.developer, "Show the developer tools (cheats, crash tests) in the scenes");
    cli.add_flag("--pass-tutorial", options.passTutorial,
                 "Pass the first-game tutorial bunker over: a fresh data folder starts at the home");
    // Zero is in range and differs from leaving the switch out, so this default must not reach
    // options by itself.
    int frames = 0;
    CLI::Option* framesOption = cli.add_option("--frames", frames, "Frames to run, then quit (default: until quit)")
                                    ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    std::string dataDir;
    CLI::Option* dataDirOption = cli.add_option("--data-dir", dataDir, "Folder for saves and preferences");
    std::string contentDir;
    CLI::Option* contentDirOption = cli.add_option("--content-dir", contentDir, "Folder of the content pack");
    std::string scene;
    CLI::Option* sceneOption = cli.add_option("--scene", scene, "Scene to load once the start scene has booted the game");
    std::string play;
    CLI::Option* playOption = cli.add_option("--play", play, "Input script to play (one JSON step a line)");
    std::string screenshot;
    CLI::Option* screenshotOption = cli.add_option("--screenshot", screenshot, "Write a frame as a PNG (default: the last)");
    // Frames count from 1 here, so 0 is refused, and giving the number without --screenshot is a
    // parse error.
    int screenshotFrame = 0;
    CLI::Option* screenshotFrameOption =
        cli.add_option("--screenshot-frame", screenshotFrame, "The frame --screenshot writes")
            ->check(CLI::Range(1, std::numeric_limits<int>::max()))
            ->needs(screenshotOption);
    std::string serviceSettings;
    CLI::Option* serviceSettingsOption = cli.add_option(
        "--service-settings", serviceSettings, "Service settings file in the content folder (default: the boot scene's)");
    // These keys must match the IsMember list and include the default level, since the lookup
    // after parsing throws on an unknown key.
    const std::map<std::string, platform::LogLevel> levels = {
        {"log", platform::LogLevel::Info},
        {"warning", platform::LogLevel::Warning},
        {"error", platform::LogLevel::Error},
    };
    std::string level = "log";
    CLI::Option* levelOption = cli.add_option("--log-level", level, "Lowest level shown on the console (default: log)")
        ->check(CLI::IsMember({"log", "warning", "error"}));

    std::string startTime;
    CLI::Option* startTimeOption =
        cli.add_option("--start-time", startTime,
                       "UTC time a headless run's clock starts from, e.g. 2026-06-01T08:00:00Z (default: now)")
            ->check(
                [](const std::string& text) -> std::string {
                    // CLI11 reads an empty string from a check as acceptance and other text as the
                    // error message. Text that parses but whose kind is not Utc is refused too.
                    platform::DateTime parsed;
                    return platform::DateTime::TryParseRoundTrip(text, parsed, true) &&
                                   parsed.Kind() == platform::DateTimeKind::Utc
                               ? std::string()
                               : "'" + text + "' is not a UTC time such as 2026-06-01T08:00:00Z";
                },
                "UTC TIME")
            ->needs(cli.get_option("--headless"));

    std::string present;
    CLI::Option* presentOption =
        cli.add_option("--present", present,
                       "How the window shows a frame: surface, surface-accelerated, renderer or renderer:DRIVER "
                       "(default: surface)")
            ->check(
                [](const std::string& text) -> std::string {
                    // "renderer:" is 9 characters long, so a driver name of at least one character
                    // must follow: "renderer:" fails, "renderer:x" passes. The name itself is not
                    // checked here.
                    const bool known = text == "surface" || text == "surface-accelerated" || text == "renderer" ||
                                       (text.starts_with("renderer:") && text.size() > 9);
                    return known ? std::string()
                                 : "'" + text + "' is not a present path (surface, surface-accelerated, renderer, renderer:DRIVER)";
                },
                "PATH")
            ->excludes(cli.get_option("--headless"));
    cli.add_flag("--vsync", options.vsync, "Wait for the display's refresh to show a frame (the renderer paths)")
        ->excludes(cli.get_option("--headless"));
    cli.add_flag("--frame-times", options.frameTimes,
                 "Log the window's frame times (medians of simulation, drawing and present) at the end")
        ->excludes(cli.get_option("--headless"));

    // CLI11 also throws for --help and --version; exit prints the fitting text and gives 0 for
    // those two, non-zero for real errors.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    // Testing the count, not the value, keeps --frames 0 apart from no --frames: the first stores
    // 0, the second leaves the optional empty, which a headless run can turn into one frame.
    if (framesOption->count() > 0) options.frames = frames;
    if (dataDirOption->count() > 0) options.dataDir = dataDir;
    if (contentDirOption->count() > 0) options.contentDir = contentDir;
    if (serviceSettingsOption->count() > 0) options.serviceSettings = serviceSettings;
    if (sceneOption->count() > 0) options.scene = scene;
    if (presentOption->count() > 0) options.present = present;
    if (playOption->count() > 0) options.play = play;
    if (screenshotOption->count() > 0) options.screenshot = screenshot;
    if (screenshotFrameOption->count() > 0) options.screenshotFrame = screenshotFrame;
    if (startTimeOption->count() > 0) {
        platform::DateTime parsed;
        // The result needs no test because the option's check has already accepted this same text.
        platform::DateTime::TryParseRoundTrip(startTime, parsed, true);
        options.startTime = parsed;
    }
    options.logLevel = levels.at(level);
    // --log-level log yields the same level as the default, so only the count shows that it was
    // asked for.
    options.logLevelGiven = levelOption->count() > 0;
    return std::nullopt;
}

}  // namespace hollowfield
