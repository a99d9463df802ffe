#include "game/progression/rewards/ConfigRecords.h"

#include <charconv>

#include "platform/runtime/Errors.h"

namespace game {
namespace {

template <class T>
bool ParseInvariant(const std::string& text, T& value) {
    std::string_view view = text;
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return !view.empty() && error == std::errc() && end == view.data() + view.size();
}

std::string KeyText(const std::string& key) { return key; }

} // namespace

template <class TKey>
const std::string& ParametersConfig<TKey>::GetRaw(const TKey& key) const {
    auto it = parameters.find(key);
    if (it == parameters.end())
        throw platform::KeyNotFoundError(ConfigName() + " does not contain parameter '" + KeyText(key) +
                                         "' in config data");
    return it->second;
}

template <class TKey>
std::int32_t ParametersConfig<TKey>::GetInt(const TKey& key) const {
    if (auto it = ints_.find(key); it != ints_.end()) return it->second;
    const std::string& text = GetRaw(key);
    ++parses_;
    std::int32_t value = 0;
    if (!ParseInvariant(text, value))
        throw platform::FormatError(ConfigName() + ": parameter '" + KeyText(key) + "' is not an integer: " + text);
    ints_[key] = value;
    return value;
}

template <class TKey>
float ParametersConfig<TKey>::GetFloat(const TKey& key) const {
    if (auto it = floats_.find(key); it != floats_.end()) return it->second;
    const std::string& text = GetRaw(key);
    ++parses_;
    float value = 0;
    if (!ParseInvariant(text, value))
        throw platform::FormatError(ConfigName() + ": parameter '" + KeyText(key) + "' is not a number: " + text);
    floats_[key] = value;
    return value;
}

template <class TKey>
bool ParametersConfig<TKey>::TryGetFloat(const TKey& key, float& result) const {
    result = 0;
    auto it = parameters.find(key);
    if (it == parameters.end()) return false;
    return ParseInvariant(it->second, result);
}

template class ParametersConfig<std::string>;

} // namespace game
