#include "game/crafting/ContainerStorage.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

bool ParseInt(std::string_view text, std::int64_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// One "k=v&k=v" group as a map; false when a pair has no "=".
bool ParseGroup(std::string_view group, std::map<std::string, std::int64_t, std::less<>>& out) {
    while (!group.empty()) {
        const auto amp = group.find('&');
        const std::string_view pair = group.substr(0, amp);
        const auto eq = pair.find('=');
        if (eq == std::string_view::npos) return false;
        std::int64_t value = 0;
        if (!ParseInt(pair.substr(eq + 1), value)) return false;
        out[std::string(pair.substr(0, eq))] = value;
        if (amp == std::string_view::npos) break;
        group.remove_prefix(amp + 1);
    }
    return true;
}

} // namespace

std::string ContainerStorage::SaveKey(std::string_view uniqueName, std::string_view suffix) {
    std::string key = std::string(uniqueName) + std::string(suffix);
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

std::string ContainerStorage::Write(const ItemCollectionBase& collection) {
    std::string text;
    for (const auto& slot : collection.Items()) {
        const InventoryItemBase* item = slot->item();
        if (!item || item->CurrentStackSize() == 0) continue;
        if (!text.empty()) text += ';';
        text += "ID=" + std::to_string(item->ID()) + "&index=" + std::to_string(slot->index()) +
                "&amount=" + std::to_string(item->CurrentStackSize()) +
                "&durability=" + std::to_string(item->CurrentDurability) +
                "&repair=" + std::to_string(item->CurrentRepair);
    }
    return text;
}

bool ContainerStorage::Read(const std::string& text, ItemCollectionBase& collection) {
    ItemController* controller = ItemController::Controller();
    bool whole = true;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto semi = rest.find(';');
        const std::string_view group = rest.substr(0, semi);
        rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
        if (group.empty()) continue;
        std::map<std::string, std::int64_t, std::less<>> fields;
        const bool parsed = ParseGroup(group, fields);
        if (!parsed || !fields.contains("ID") || !fields.contains("index") || !fields.contains("amount") ||
            fields["ID"] < 0 || fields["index"] < 0 || fields["index"] > 1000 || fields["amount"] <= 0) {
            platform::Log::Error("Unreadable item record '" + std::string(group) + "' in " + collection.collectionName);
            whole = false;
            continue;
        }
        if (!controller) {
            platform::Log::Error("No item catalogue to restore " + collection.collectionName);
            return false;
        }
        const auto index = static_cast<std::uint32_t>(fields["index"]);
        if (index >= collection.CollectionSize()) collection.Resize(index + 1, false);
        try {
            InventoryItemBase& item = controller->InstantiateItemView(static_cast<std::uint32_t>(fields["ID"]));
            item.CurrentStackSize(static_cast<std::uint32_t>(fields["amount"]));
            item.CurrentDurability = static_cast<std::int32_t>(fields["durability"]);
            item.CurrentRepair = static_cast<std::int32_t>(fields["repair"]);
            collection.SetItem(index, &item, false);
        } catch (const std::exception& error) {
            platform::Log::Exception(error);
            whole = false;
        }
    }
    return whole;
}

void ContainerStorage::Bind(const std::string& uniqueName, std::vector<Binding> collections) {
    name_ = uniqueName;
    bindings_ = std::move(collections);
    for (const Binding& binding : bindings_) {
        if (!binding.collection) continue;
        const std::string key = SaveKey(name_, binding.suffix);
        if (!PrefsStore::HasKey(key)) continue;
        const std::string text = PrefsStore::GetString(key);
        binding.collection->Clear(false);
        // What could not be read is kept aside before the next save replaces it.
        if (!Read(text, *binding.collection)) PrefsStore::KeepUnreadable(key, text);
    }
    bound_ = true;
}

void ContainerStorage::Save() {
    if (!bound_) return;
    for (const Binding& binding : bindings_) {
        if (binding.collection) PrefsStore::SetString(SaveKey(name_, binding.suffix), Write(*binding.collection));
    }
}

} // namespace game
