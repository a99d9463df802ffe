// The JSON code of the location record.
#include "game/locations/save/SaveObject.h"

#include "game/core/JsonArrayUtility.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/MathCodec.h"

HF_JSON_INSTANTIATE(std::vector<game::SaveObject>);
HF_JSON_INSTANTIATE(std::vector<game::SaveItem>);

namespace game {

std::string WriteLocationRecord(const std::vector<SaveObject>& records) { return JsonArrayUtility::ToJson(records); }
std::vector<SaveObject> ReadLocationRecord(std::string_view text) {
    return JsonArrayUtility::FromJson<SaveObject>(text);
}
std::string WriteSaveItems(const std::vector<SaveItem>& items) { return JsonArrayUtility::ToJson(items); }
std::vector<SaveItem> ReadSaveItems(std::string_view text) { return JsonArrayUtility::FromJson<SaveItem>(text); }

} // namespace game
