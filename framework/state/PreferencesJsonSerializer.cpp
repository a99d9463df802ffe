/*
 * Moves JSON text between preferences entries and typed objects. Both directions take their key
 * from the same function, which is what lets a written text be found again. A missing, empty or
 * unreadable entry falls through to the same default loading, so callers need not tell these cases
 * apart.
 */
#include "framework/state/PreferencesJsonSerializer.h"

#include <exception>
#include <stdexcept>

#include "framework/state/UnreadableText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"

namespace framework {

std::string SerializerBase::GetSerializationKey(const SavedDataType& type) const {
    return std::string(type.DeclaredKey().empty() ? type.Type().fullName : type.DeclaredKey());
}

std::shared_ptr<void> PreferencesJsonSerializer::Deserialize(const SavedDataType& type) {
    const std::string key = GetSerializationKey(type);
    const std::string text = platform::PlayerPrefs::GetString(key);
    if (!text.empty()) {
        try {
            // The throw sends a text such as "{ }" down the same path as a parse failure, so it is
            // kept aside too.
            if (type.IsRecord() && IsEmptyRecordText(text)) throw std::runtime_error("an empty record");
            return type.Read(text);
        } catch (const std::exception& error) {
            // The copy and the removal reach the disk together, with the next
            // flush; until then the stored text is still there.
            const std::string side = KeepUnreadableText(key, text);
            // Comes after the copy is set, so the text stands under at least one key at every
            // moment.
            platform::PlayerPrefs::DeleteKey(key);
            platform::Log::Error("[PreferencesJsonSerializer] The saved " + std::string(type.Type().shortName) +
                                 " under '" + key + "' cannot be read (" + error.what() + "); it is kept under '" +
                                 side + "' and the default is loaded");
        }
    }
    // These reads stand outside the try block, so a failure in them reaches the caller.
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
