#include "framework/state/PreferencesJsonSerializer.h"

#include <stdexcept>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"

namespace framework {

std::string SerializerBase::GetSerializationKey(const SavedDataType& type) const {
    return std::string(type.DeclaredKey().empty() ? type.Type().fullName : type.DeclaredKey());
}

std::shared_ptr<void> PreferencesJsonSerializer::Deserialize(const SavedDataType& type) {
    const std::string text = platform::PlayerPrefs::GetString(GetSerializationKey(type));
    if (!text.empty()) return type.Read(text);
    if (type.IsSequence()) return type.Read("[]");
    if (type.IsRecord()) return type.Read("{}");
    return type.CreateDefault();
}

void PreferencesJsonSerializer::Serialize(const void* data, const SavedDataType& type) {
    const std::string text = type.Write(data);
    const std::string key = GetSerializationKey(type);
    if (text.empty() || text == "{}") platform::Log::Exception(std::runtime_error(text));
    platform::PlayerPrefs::SetString(key, text);
}

} // namespace framework
