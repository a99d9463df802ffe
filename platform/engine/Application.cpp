/*
 * Answers questions about the running application. The descriptive answers go through State() to
 * ApplicationState::Info(), which loads app.json when first asked, while the paths come straight
 * from the engine's options. Reachability and frame rate are plain stored values: a setter writes
 * them and a getter hands them back, with nothing measured or applied here. ApplicationState holds
 * no lock of its own.
 */
#include "platform/engine/Application.h"

#include <array>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/detail/EngineServices.h"
#include "platform/engine/detail/QuitRequest.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace detail {
// The application facts of one engine.
struct ApplicationState {
    explicit ApplicationState(Engine& e) : engine(e) {}
    Engine& engine;
    // Empty until the first Info() or SetInfo().
    std::optional<AppInfo> info;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    std::vector<std::string> opened;

    // Loads on the first call and returns the kept copy afterwards.
    const AppInfo& Info() {
        if (!info) {
            try {
                info = AppInfo::Load(engine.Options().contentDir / "settings" / "app.json");
            } catch (const std::exception& error) {
                Log::Error(std::string("[Application] ") + error.what());
                // Default facts are stored after a failed load, so the callers still get an
                // answer, and the file is not read, nor the error logged, a second time.
                info = AppInfo{};
            }
        }
        return *info;
    }
};
}  // namespace detail

namespace {
detail::ApplicationState& State() {
    return detail::Service<detail::ApplicationState>();
}

// In the order of the enumeration.
constexpr std::array<std::string_view, static_cast<std::size_t>(SystemLanguage::Unknown) + 1> kLanguageNames{
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
    "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian", "Icelandic",
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
    "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish",
    "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown"};
}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // A negative value turns into a huge index in the cast, so this one comparison covers both
    // ends of the range.
    return index < kLanguageNames.size() ? kLanguageNames[index] : "Unknown";
}

SystemLanguage SystemLanguageFromName(std::string_view name) {
    // The position in the table is the enumeration value: "German" matches at i = 15 and gives the
    // enumerator numbered 15. The match is exact, so "german" gives Unknown.
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i)
        if (kLanguageNames[i] == name) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

RuntimePlatform Application::platform() {
    const std::string& name = State().Info().platform;
    if (name == "Windows") return RuntimePlatform::WindowsPlayer;
    if (name == "OSX") return RuntimePlatform::OSXPlayer;
    if (name == "Android") return RuntimePlatform::Android;
    if (name == "iOS" || name == "IPhonePlayer") return RuntimePlatform::IPhonePlayer;
    if (name == "LinuxEditor") return RuntimePlatform::LinuxEditor;
    // An empty or unrecognised name counts as the Linux player.
    return RuntimePlatform::LinuxPlayer;
}
std::string Application::identifier() {
    return State().Info().identifier;
}
std::string Application::version() {
    return State().Info().version;
}
int Application::versionCode() {
    return State().Info().versionCode;
}
std::string Application::productName() {
    return State().Info().productName;
}
std::string Application::companyName() {
    return State().Info().companyName;
}
bool Application::isEditor() {
    return State().Info().isEditor;
}
bool Application::isMobilePlatform() {
    // Read from the loaded facts, not worked out from platform(), so the two agree only if the
    // settings do.
    return State().Info().isMobilePlatform;
}
SystemLanguage Application::systemLanguage() {
    return SystemLanguageFromName(State().Info().systemLanguage);
}
std::string Application::cultureName() {
    return State().Info().culture;
}
const AppInfo& Application::info() {
    // The reference points into the engine's state. A later SetInfo assigns over the same object,
    // so a holder sees the new values.
    return State().Info();
}
void Application::SetInfo(AppInfo info) {
    // When called before anything has asked for the facts, this keeps app.json from being read at
    // all.
    State().info = std::move(info);
}
std::filesystem::path Application::persistentDataPath() {
    return State().engine.Options().dataDir;
}
std::filesystem::path Application::dataPath() {
    return State().engine.Options().contentDir;
}
std::filesystem::path Application::streamingAssetsPath() {
    return State().engine.Options().contentDir / "streaming";
}
NetworkReachability Application::internetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability value) {
    State().reachability = value;
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int value) {
    State().targetFrameRate = value;
}
bool Application::OpenURL(std::string_view url) {
    auto starts = [&](std::string_view prefix) { return url.substr(0, prefix.size()) == prefix; };
    if (!starts("http://") && !starts("https://") && !starts("mailto:")) {
        Log::Warning("[Application] Not opening '" + std::string(url) + "': only http, https and mailto addresses");
        return false;
    }
    // The address is only recorded, for OpenedURLs to list in order; no browser is started here.
    // Repeated addresses are kept.
    State().opened.emplace_back(url);
    return true;
}
const std::vector<std::string>& Application::OpenedURLs() {
    // The list is live, and a later OpenURL may move its elements, so references to single entries
    // should not be held across calls.
    return State().opened;
}
void Application::Quit() {
    detail::RequestEngineQuit(State().engine);
}

}  // namespace platform
