#pragma once
// Facts about the running application, over the AppInfo of the content pack's
// content/settings/app.json (read when first asked; defaults without the file):
// platform, identifier, version, version code, product and company names, the
// editor and phone flags, and the device's language and culture; plus the folders from EngineOptions, the network
// reachability, the frame rate target and the addresses given to OpenURL.
// Tests replace the facts with SetInfo and the reachability with
// SetInternetReachability. The facade keeps no state of its own.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AppInfo.h"

namespace platform {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, LinuxEditor };
// The device's language. Languages the engine has no value for read as Unknown.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};
// The English name of a language ("ChineseSimplified"), and back (Unknown for
// any other text).
std::string_view SystemLanguageName(SystemLanguage language);
SystemLanguage SystemLanguageFromName(std::string_view name);

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct Application {
    // From AppInfo's platform text: "Linux", "Windows", "OSX", "Android", "iOS"
    // (or "IPhonePlayer"), "LinuxEditor"; anything else reads as LinuxPlayer.
    static RuntimePlatform platform();
    static std::string identifier();
    static std::string version();
    static int versionCode();
    static std::string productName();
    static std::string companyName();
    static bool isEditor();
    static bool isMobilePlatform();
    // From AppInfo's systemLanguage and culture.
    static SystemLanguage systemLanguage();
    static std::string cultureName();
    static const AppInfo& info();
    static void SetInfo(AppInfo info);

    static std::filesystem::path persistentDataPath();
    static std::filesystem::path dataPath();
    static std::filesystem::path streamingAssetsPath();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability value);

    static int targetFrameRate();
    static void SetTargetFrameRate(int value);

    // Records the address; nothing is launched headless. Only http, https and
    // mailto addresses are accepted (false otherwise).
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();

    // Engine::Quit.
    static void Quit();
};

}  // namespace platform
