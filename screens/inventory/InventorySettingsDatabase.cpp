/*
 * Turns the JSON fields of a settings file into an InventorySettingsDatabase, laying each given
 * field over the value the asset already holds. Enum numbers and key names go through helpers that
 * log a bad value and keep the old one. The remaining plain fields use the JSON library's value(),
 * which throws when a field is present with an incompatible type. The three input bindings are
 * nested objects, and ReadInput merges them one subfield at a time.
 */
#include "screens/inventory/InventorySettingsDatabase.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/runtime/Log.h"

namespace game::inventory {
namespace {

// Accepts an integer from 0 to last, where last is the highest number of the enum E, so the
// caller's bound has to grow with the enum. With last = 3, a 2 is cast to the enumerator numbered
// 2, while 4, -1, 1.0 or "2" is logged and gives the fallback.
template <class E>
E EnumField(const nlohmann::json& fields, const char* name, E fallback, int last) {
    auto it = fields.find(name);
    // A missing field is normal, since every field is optional, and gives the fallback without a
    // log line.
    if (it == fields.end()) return fallback;
    // The type test comes first because get<int>() throws on a string or an object; the short
    // circuit keeps such values away from it.
    if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > last) {
        platform::Log::Error(std::string("[InventorySettings] Field '") + name + "' is not one of 0.." +
                             std::to_string(last));
        return fallback;
    }
    return static_cast<E>(it->get<int>());
}

// Reads a key by name. A number is not taken as a key code: it skips the string branch, is logged
// and leaves the fallback, as an unknown name does.
platform::KeyCode KeyField(const nlohmann::json& fields, const char* name, platform::KeyCode fallback) {
    auto it = fields.find(name);
    if (it == fields.end()) return fallback;
    if (it->is_string()) {
        // "None" is answered before the lookup, so clearing a key does not depend on KeyFromName
        // knowing that word.
        if (it->get<std::string>() == "None") return platform::KeyCode::None;
        if (auto key = platform::KeyFromName(it->get<std::string>())) return *key;
    }
    platform::Log::Error(std::string("[InventorySettings] Field '") + name + "' names no key");
    return fallback;
}

// Merges one binding into input, whose present values serve as the fallbacks. For useInput,
// {"button": 0} changes Right to Left and leaves the pointer-up event and the empty key as they
// were. A binding that is absent or not an object changes nothing and is not logged.
void ReadInput(const nlohmann::json& fields, const char* name, InventoryActionInput& input) {
    auto it = fields.find(name);
    if (it == fields.end() || !it->is_object()) return;
    const nlohmann::json& f = *it;
    // The bounds passed here are the last enumerators: 3 for EventType::All and
    // MobileUIAction::None, 2 for PointerButton::Middle.
    input.eventType = EnumField(f, "eventType", input.eventType, 3);
    input.button = EnumField(f, "button", input.button, 2);
    input.keyCode = KeyField(f, "keyCode", input.keyCode);
    input.mobileActionOnAllPlatforms = f.value("mobileActionOnAllPlatforms", input.mobileActionOnAllPlatforms);
    input.mobileAction = EnumField(f, "mobileAction", input.mobileAction, 3);
}

}  // namespace

// The loader is registered under the type's full name from HF_TYPE, not the C++ class name, so
// changing that string changes which files it answers for. The lambda captures nothing and works
// just on the asset passed in.
void InventorySettingsDatabase::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<InventorySettingsDatabase>(
        std::string(platform::TypeOf<InventorySettingsDatabase>().fullName),
        [](const nlohmann::json& fields, InventorySettingsDatabase& a) {
            a.normalIconMaterial = fields.value("normalIconMaterial", a.normalIconMaterial);
            a.unavailableIconMaterial = fields.value("unavailableIconMaterial", a.unavailableIconMaterial);
            // Padding is replaced as a whole: a coordinate left out becomes 0 instead of keeping
            // its old value, so {"x": 4} gives (4, 0). Anything but an object leaves the padding
            // alone.
            if (auto p = fields.find("slotPadding"); p != fields.end() && p->is_object())
                a.slotPadding = {p->value("x", 0.0f), p->value("y", 0.0f)};
            a.defaultSlotPrefab = fields.value("defaultSlotPrefab", a.defaultSlotPrefab);
            a.collectionSorter = fields.value("collectionSorter", a.collectionSorter);
            a.equipmentLayer = fields.value("equipmentLayer", a.equipmentLayer);
            a.droppedItemLayer = fields.value("droppedItemLayer", a.droppedItemLayer);
            a.useContextMenu = fields.value("useContextMenu", a.useContextMenu);
            a.confirmDrop = fields.value("confirmDrop", a.confirmDrop);
            a.unstackWithAmountDialog = fields.value("unstackWithAmountDialog", a.unstackWithAmountDialog);
            a.itemDropHandler = fields.value("itemDropHandler", a.itemDropHandler);
            a.itemTriggerCursor = fields.value("itemTriggerCursor", a.itemTriggerCursor);
            a.itemTriggerUseOnClick = fields.value("itemTriggerUseOnClick", a.itemTriggerUseOnClick);
            // Keys are stored as names in the file, so this field needs KeyField where its
            // neighbours can use value().
            a.itemTriggerUseKey = KeyField(fields, "itemTriggerUseKey", a.itemTriggerUseKey);
            a.pickupCurrencyOnCollision = fields.value("pickupCurrencyOnCollision", a.pickupCurrencyOnCollision);
            a.pickupAllOnCollision = fields.value("pickupAllOnCollision", a.pickupAllOnCollision);
            a.itemTriggerUseSprite = fields.value("itemTriggerUseSprite", a.itemTriggerUseSprite);
            a.unstackOnPointerUp = fields.value("unstackOnPointerUp", a.unstackOnPointerUp);
            a.unstackOnDrag = fields.value("unstackOnDrag", a.unstackOnDrag);
            ReadInput(fields, "unstackInput", a.unstackInput);
            ReadInput(fields, "useInput", a.useInput);
            ReadInput(fields, "contextMenuInput", a.contextMenuInput);
            a.longTapTime = fields.value("longTapTime", a.longTapTime);
            a.doubleTapTime = fields.value("doubleTapTime", a.doubleTapTime);
        });
}

}  // namespace game::inventory
