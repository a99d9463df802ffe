#pragma once
// Boots the shipped game on a trusted time from a test's own endpoint: the
// endpoint's answer for a moment after the test began, and the shipped service
// settings rewritten to ask that endpoint.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "tests/SourcePaths.h"

namespace gametest {

// The server's answer: the device's time when the test began plus the seconds given.
inline std::string ServerTime(std::time_t testStart, int secondsAfterStart) {
    const std::time_t at = testStart + 10 + secondsAfterStart;
    std::tm utc{};
    gmtime_r(&at, &utc);
    char text[64];
    std::strftime(text, sizeof text, "\"%Y-%m-%dT%H:%M:%S.0000000Z\"", &utc);
    return text;
}

// The shipped service settings with the trusted time from the test's endpoint.
inline std::filesystem::path ServiceSettingsFor(const std::filesystem::path& folder, const std::string& url) {
    std::ifstream in(std::filesystem::path(HF_CONTENT_DIR) / "settings" / "services.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string settings = text.str();
    // The trusted behaviour asks its endpoint through the internet check, which the shipped file leaves off.
    const std::string internetOff = "\"IsEnabled\": false,\n      \"ServiceTypeName\": \"Services.Internet.InternetService";
    if (const std::size_t at = settings.find(internetOff); at != std::string::npos)
        settings.replace(at, std::string("\"IsEnabled\": false").size(), "\"IsEnabled\": true");
    // The cloud sync stays on, as shipped.
    const std::string local = "\"Behaviour\": \"Local\"";
    settings.replace(settings.find(local), local.size(), "\"Behaviour\": \"Standard\"");
    for (std::size_t at; (at = settings.find("http://localhost:7101/api/datetime")) != std::string::npos;)
        settings.replace(at, std::string("http://localhost:7101/api/datetime").size(), url);
    const std::filesystem::path file = folder / "services.trusted-time.json";
    std::ofstream(file) << settings;
    return file;
}

}  // namespace gametest
