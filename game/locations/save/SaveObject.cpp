// The JSON code of the location record.
#include "game/locations/save/SaveObject.h"

#include "game/core/JsonArrayUtility.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/MathCodec.h"
#include "platform/runtime/Errors.h"

HF_JSON_INSTANTIATE(std::vector<game::SaveObject>);
HF_JSON_INSTANTIATE(std::vector<game::SaveItem>);

namespace game {

std::string WriteLocationRecord(const std::vector<SaveObject>& records) { return JsonArrayUtility::ToJson(records); }
std::vector<SaveObject> ReadLocationRecord(std::string_view text) {
    std::vector<SaveObject> records = JsonArrayUtility::FromJson<SaveObject>(text);
    // A number that names no object type, or no tier, cannot be restored: the
    // whole record is unreadable rather than an object quietly lost.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const SaveObject& record = records[i];
        const std::string row = "Records[" + std::to_string(i) + "]";
        if (!platform::EnumNames<SaveObjectType>::Name(record.Type))
            throw platform::FormatError(row + ".Type " + std::to_string(static_cast<std::int32_t>(record.Type)) +
                                        " is no object type (0 to 6)");
        if (record.Tier != -1 && record.Tier < 1)
            throw platform::FormatError(row + ".Tier " + std::to_string(record.Tier) + " is no tier (-1, or 1 and up)");
    }
    return records;
}
std::string WriteSaveItems(const std::vector<SaveItem>& items) { return JsonArrayUtility::ToJson(items); }
std::vector<SaveItem> ReadSaveItems(std::string_view text) { return JsonArrayUtility::FromJson<SaveItem>(text); }

} // namespace game
