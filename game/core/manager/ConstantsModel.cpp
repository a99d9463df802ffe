#include "game/core/manager/ConstantsModel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(std::vector<game::ConstantConfig>);

namespace game {
namespace {

[[noreturn]] void ThrowBadValue(std::string_view key, const std::string& text, const char* what) {
    throw platform::FormatError("Constant " + std::string(key) + " has value '" + text + "', which is not " + what);
}

template <class T>
T ParseNumber(std::string_view key, const std::string& text, const char* what) {
    std::string_view view = text;
    // The invariant form allows a leading plus sign, which from_chars does not.
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (view.empty() || error != std::errc() || end != view.data() + view.size()) ThrowBadValue(key, text, what);
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<platform::DateTime> IConstantsReader::ReadConfigDateTime(std::string_view key) const {
    const std::string* text = FindText(key);
    if (!text) {
        LogMissing(key);
        return std::nullopt;
    }
    std::string dotted = *text;
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    platform::DateTime value;
    for (const char* format : {"yyyy.MM.dd HH:mm:ss", "yyyy.MM.dd H:mm:ss", "yyyy.MM.dd HH:mm", "yyyy.MM.dd"})
        if (platform::DateTime::TryParseExact(dotted, format, value)) return value;
    if (platform::DateTime::TryParse(dotted, value)) return value;
    platform::Log::Error("Constant " + std::string(key) + " has value '" + *text + "', which is not a date-time");
    return std::nullopt;
}

template <>
std::int32_t ConvertConstant<std::int32_t>(std::string_view key, const std::string& text) {
    return ParseNumber<std::int32_t>(key, text, "an integer");
}

template <>
float ConvertConstant<float>(std::string_view key, const std::string& text) {
    return ParseNumber<float>(key, text, "a number");
}

template <>
bool ConvertConstant<bool>(std::string_view key, const std::string& text) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    ThrowBadValue(key, text, "true or false");
}

template <>
std::string ConvertConstant<std::string>(std::string_view, const std::string& text) {
    return text;
}

void IConstantsReader::LogMissing(std::string_view key) {
    platform::Log::Exception(platform::KeyNotFoundError("Can't find " + std::string(key) + " constant"));
}

void ConstantsModel::InjectBalance(std::vector<ConstantConfig> rows) {
    rows_ = std::move(rows);
    for (const ConstantConfig& row : rows_) values_.insert_or_assign(row.Name, row.Value);
}

void ConstantsModel::SetDefaults(std::vector<std::pair<std::string, std::string>> defaults) {
    defaults_ = std::move(defaults);
    if (initialized_) AddDefaults();
}

void ConstantsModel::Initialize() {
    framework::Model::Initialize();
    initialized_ = true;
    AddDefaults();
}

void ConstantsModel::AddDefaults() {
    // A default only fills a gap; the table always wins.
    for (const auto& [name, value] : defaults_) values_.try_emplace(name, value);
}

std::optional<std::int32_t> ConstantsModel::FindInt(std::string_view name) const {
    std::int32_t value = 0;
    if (!TryReadConfigValue(name, value)) return std::nullopt;
    return value;
}

const std::string* ConstantsModel::FindText(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void RegisterConstantsBalanceTypes(framework::BalanceTypes& types) { types.Add<ConstantConfig>(); }

} // namespace game
