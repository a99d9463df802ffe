/*
 * Builds an AppInfo from a JSON settings file, or hands back the defaults when there is no such
 * file. Load turns the file's bytes into text and passes it to Parse, which overwrites the default
 * of each key it recognises. The first bad value ends parsing with a FormatError, so a caller gets
 * a complete AppInfo or none.
 */
#include "platform/assets/AppInfo.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/codec/Json.h"
#include "platform/codec/Utf8.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {

[[noreturn]] void Fail(std::string_view fileName, std::string_view field, std::string_view expected) {
    throw FormatError("'" + std::string(fileName) + "': field '" + std::string(field) + "' must be " +
                      std::string(expected));
}

std::string NonEmptyString(const nlohmann::ordered_json& value, std::string_view fileName, std::string_view field) {
    // The kind is tested first because get<std::string>() on another kind throws the JSON
    // library's own error instead of FormatError.
    if (!value.is_string() || value.get<std::string>().empty()) Fail(fileName, field, "a non-empty string");
    return value.get<std::string>();
}

} // namespace

AppInfo AppInfo::Load(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code this returns false instead of throwing, so a directory or an unreachable
    // path gives the defaults as well.
    if (!std::filesystem::is_regular_file(file, error)) return AppInfo{};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FormatError("'" + file.string() + "' cannot be read");
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text = Utf8::Decode(std::as_bytes(std::span(raw.data(), raw.size())));
    return Parse(text, file.string());
}

AppInfo AppInfo::Parse(std::string_view json, std::string_view fileName) {
    nlohmann::ordered_json document;
    try {
        document = Json::Parse(json);
    } catch (const JsonParseError& error) {
        throw FormatError("'" + std::string(fileName) + "': " + error.what());
    }
    if (!document.is_object()) throw FormatError("'" + std::string(fileName) + "' must hold a JSON object");
    AppInfo info;
    for (const auto& [key, value] : document.items()) {
        if (key == "identifier") {
            info.identifier = NonEmptyString(value, fileName, key);
        } else if (key == "version") {
            info.version = NonEmptyString(value, fileName, key);
        } else if (key == "versionCode") {
            // The range is checked as long long before narrowing to int: 2147483647 passes,
            // 2147483648 and -1 do not. 1.0 is refused too, because the library holds it as a
            // float.
            if (!value.is_number_integer() || value.get<long long>() < 0 ||
                value.get<long long>() > std::numeric_limits<int>::max())
                Fail(fileName, key, "a non-negative integer");
            info.versionCode = value.get<int>();
        } else if (key == "productName") {
            info.productName = NonEmptyString(value, fileName, key);
        } else if (key == "companyName") {
            info.companyName = NonEmptyString(value, fileName, key);
        } else if (key == "systemLanguage") {
            info.systemLanguage = NonEmptyString(value, fileName, key);
        } else if (key == "culture") {
            // Unlike the other strings, culture may be empty.
            if (!value.is_string()) Fail(fileName, key, "a string");
            info.culture = value.get<std::string>();
        } else {
            // platform, isEditor and isMobilePlatform land here as well, since no branch reads
            // them.
            Log::Warning("[AppInfo] Unknown field '" + key + "' in '" + std::string(fileName) + "'");
        }
    }
    return info;
}

} // namespace platform
