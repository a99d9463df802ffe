#pragma once
// The application's facts, from content/settings/app.json:
//   {"identifier": "com.hollowfield.game", "version": "0.1.0", "versionCode": 1,
//    "productName": "Hollowfield", "companyName": "Hollowfield",
//    "systemLanguage": "English", "culture": "en-US"}
// systemLanguage is the device's language by its English name ("German",
// "ChineseSimplified"; one the engine does not know reads as Unknown) and culture
// the device's culture name; a desktop build reports English and "en-US".
// Each field is optional and defaults to the value below. The platform facts are
// fixed for this build (Linux, not the editor, not a phone); tests that need
// other values set them on the copy they hold.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct AppInfo {
    std::string identifier = "com.hollowfield.game";
    std::string version = "0.1.0";
    int versionCode = 1;
    std::string productName = "Hollowfield";
    std::string companyName = "Hollowfield";
    std::string platform = "Linux";
    bool isEditor = false;
    bool isMobilePlatform = false;
    std::string systemLanguage = "English";
    std::string culture = "en-US";

    // The defaults when the file is missing. Throws FormatError naming the file
    // and the field for a value of the wrong kind (or text that is not JSON);
    // an unknown field is logged as a warning and skipped.
    static AppInfo Load(const std::filesystem::path& file);
    // fileName only names the source in messages.
    static AppInfo Parse(std::string_view json, std::string_view fileName);
};

} // namespace platform
