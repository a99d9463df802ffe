#pragma once
// The application versions a player has launched, and the one-shot
// compensation check per version.
//
// The three versions live under "gamestate_first_launch_app_version",
// "gamestate_previous_app_version" and "gamestate_current_app_version". They are
// written into PrefsStore (so they ride on its snapshot) and read from it,
// falling back to the platform store where older builds kept them.

#include <optional>
#include <string>
#include <string_view>

namespace game {

class AppVersionState {
public:
    static constexpr std::string_view kFirstLaunchKey = "gamestate_first_launch_app_version";
    static constexpr std::string_view kPreviousKey = "gamestate_previous_app_version";
    static constexpr std::string_view kCurrentKey = "gamestate_current_app_version";

    static std::optional<std::string> FirstLaunchVersion() { return Read(kFirstLaunchKey); }
    static std::optional<std::string> PreviousVersion() { return Read(kPreviousKey); }
    static std::optional<std::string> CurrentVersion() { return Read(kCurrentKey); }
    static void SetFirstLaunchVersion(std::string_view version);
    static void SetPreviousVersion(std::string_view version);
    static void SetCurrentVersion(std::string_view version);

    // On a first launch the first-launch version is set; then, unless the
    // current version is already appVersion, the old current version becomes
    // the previous one and appVersion the current one.
    static void RecordLaunch(std::string_view appVersion, bool isFirstLaunch);

private:
    static std::optional<std::string> Read(std::string_view key);
};

class CompensationCheck {
public:
    // True once per version, when compensationVersion is the running
    // appVersion and the player is not new ("ItsMyFirstTime" false). A new
    // player is marked as served without receiving it.
    static bool IsDue(std::string_view compensationVersion, std::string_view appVersion);
};

} // namespace game
