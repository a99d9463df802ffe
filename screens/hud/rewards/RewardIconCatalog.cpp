/*
 * Loads lists of pictures from a JSON asset and answers look-ups by kind, name or item id. The
 * loader fills the public arrays; a table look-up then goes through Table, which turns its array
 * into a map on the first call, and Find. The arrays must be complete before that first call,
 * since a later change does not reach a map already built. The look-ups are const but write to
 * mutable tables and to the set of reported ids, so calls from several threads need a lock
 * outside.
 */
#include "screens/hud/rewards/RewardIconCatalog.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/assets/ResourceLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game::hud {
namespace {

using platform::Sprite;

// A miss sets icon to null, so a picture the caller held before does not survive a failed look-up.
template <class K>
bool Find(const std::map<K, const Sprite*>& table, const K& key, const Sprite*& icon) {
    icon = nullptr;
    auto found = table.find(key);
    if (found == table.end()) return false;
    icon = found->second;
    return true;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be one number in range: "12" gives 12, but "12a" stops before the end,
    // "+12" is not accepted by from_chars and "3000000000" overflows, so these give nothing.
    if (error != std::errc() || last != end || text.empty()) return std::nullopt;
    return value;
}

// {"$asset": "Sprites/..."}; null when absent or not a sprite.
const Sprite* ReadSprite(const nlohmann::json& in, const std::string& where) {
    // A bad picture is logged and returned as null rather than thrown, so one wrong entry does not
    // stop the rest of the asset from loading.
    if (!in.is_object() || !in.contains("$asset") || !in.at("$asset").is_string()) {
        platform::Log::Error("[RewardIconCatalog] " + where + ": a picture is written {\"$asset\": path}");
        return nullptr;
    }
    const std::string path = in.at("$asset").get<std::string>();
    const Sprite* sprite = platform::Resources::Load<Sprite>(path);
    if (!sprite) platform::Log::Error("[RewardIconCatalog] " + where + ": no sprite \"" + path + "\"");
    return sprite;
}

// [{"kind": name, "item": picture}]: an entry with an unknown kind or no
// picture is left out with an error naming it.
template <class K, class ByName>
std::vector<KindItemPair<K, const Sprite*>> ReadPairs(const nlohmann::json& fields, const char* array, ByName byName) {
    std::vector<KindItemPair<K, const Sprite*>> out;
    auto it = fields.find(array);
    // An absent array is an empty list, while a value of another type throws and ends the load.
    if (it == fields.end()) return out;
    if (!it->is_array()) throw platform::FormatError(std::string(array) + " is not an array");
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = it->at(i);
        // Names the entry in the log by its place in the asset, such as "mentorIcons[2]" for the
        // third one.
        const std::string where = std::string(array) + "[" + std::to_string(i) + "]";
        const std::string name = entry.is_object() ? entry.value("kind", std::string()) : std::string();
        std::optional<K> kind = byName(name);
        if (!kind) {
            platform::Log::Error("[RewardIconCatalog] " + where + ": unknown kind \"" + name + "\"");
            continue;
        }
        // An absent picture becomes a JSON null here, which ReadSprite refuses with its own error.
        const Sprite* sprite = ReadSprite(entry.value("item", nlohmann::json()), where);
        if (sprite) out.emplace_back(*kind, sprite);
    }
    return out;
}

}  // namespace

template <class K, class Entry>
const std::map<K, const Sprite*>& RewardIconCatalog::Table(std::optional<std::map<K, const Sprite*>>& table,
                                                           const std::vector<Entry>& entries,
                                                           const char* array) const {
    // The optional being set means built, even if the map is empty, so an empty array is not gone
    // through again and the warnings about repeats come only once per table.
    if (table) return *table;
    table.emplace();
    for (const Entry& entry : entries) {
        // The first picture of a kind stands; a repeat is a slip in the asset.
        if (!table->emplace(entry.Kind(), entry.Item()).second)
            platform::Log::Warning("[RewardIconCatalog] " + Name() + ": " + array + " lists " +
                                   KindName(entry.Kind()) + " twice; the first is kept");
    }
    return *table;
}

bool RewardIconCatalog::TryGetMentorIcon(Mentor mentor, const Sprite*& icon) const {
    return Find(Table(mentorTable_, mentorIcons, "mentorIcons"), mentor, icon);
}

bool RewardIconCatalog::TryGetGoalColourIcon(QuestGoalColour goalColour, const Sprite*& icon) const {
    return Find(Table(goalColourTable_, goalColourIcons, "goalColourIcons"), goalColour, icon);
}

bool RewardIconCatalog::TryGetGoalIconSelected(QuestGoalColour kind, const Sprite*& icon) const {
    return Find(Table(selectedGoalTable_, selectedGoalIcons, "selectedGoalIcons"), kind, icon);
}

bool RewardIconCatalog::TryGetGoalIconUnselected(QuestGoalColour kind, const Sprite*& icon) const {
    return Find(Table(unselectedGoalTable_, unselectedGoalIcons, "unselectedGoalIcons"), kind, icon);
}

bool RewardIconCatalog::TryGetSelectionIcon(SelectionState kind, const Sprite*& icon) const {
    return Find(Table(selectionTable_, selectionIcons, "selectionIcons"), kind, icon);
}

bool RewardIconCatalog::TryGetIcon(std::string_view id, const Sprite*& icon) const {
    icon = nullptr;
    // Names go first, so a picture named "1204" is found before item 1204 is considered.
    if (Find(Table(namedTable_, namedIcons, "namedIcons"), std::string(id), icon)) return true;
    const std::optional<std::int32_t> number = ParseInt32(id);
    // Text that is no number fails without a log line; only a number without an item is warned
    // about below.
    if (!number) return false;
    bool found = false;
    // The flag is separate from the pointer because a known item may have a null icon: the result
    // is then true with icon null, so callers must still check the picture.
    const Sprite* itemIcon = ItemIcon(static_cast<std::uint32_t>(*number), found);
    if (!found) {
        platform::Log::Warning("[RewardIconCatalog] " + Name() + ": no picture named " + std::string(id) +
                               " and no item with that id");
        return false;
    }
    icon = itemIcon;
    return true;
}

const Sprite* RewardIconCatalog::ItemIcon(std::uint32_t itemId, bool& found) const {
    ItemController* items = ItemController::Controller();
    // Without an item controller every id counts as unknown.
    const IItemBase* definition = items ? items->TryGetItemConfig(itemId) : nullptr;
    found = definition != nullptr;
    return definition ? definition->ItemIcon() : nullptr;
}

const Sprite* RewardIconCatalog::GetItemIcon(std::uint32_t itemId) const {
    bool found = false;
    const Sprite* icon = ItemIcon(itemId, found);
    // A known item's icon is returned even when it is null; the default icon stands in only for an
    // unknown item.
    if (found) return icon;
    // One line per id: a view that redraws every frame would fill the log.
    if (reportedIds_.insert(itemId).second)
        platform::Log::Warning(Name() + " : NO REWARD (" + std::to_string(itemId) +
                               ") ICON IN DATABASE; the default icon is shown");
    return defaultIcon;
}

RewardIconCatalog::Built RewardIconCatalog::TablesBuilt() const {
    // The values fill Built by position and all are bools, so a change in the order of its members
    // would compile here and mix up the answers.
    return {mentorTable_.has_value(),    goalColourTable_.has_value(),   namedTable_.has_value(),
            selectionTable_.has_value(), selectedGoalTable_.has_value(), unselectedGoalTable_.has_value()};
}

void RewardIconCatalog::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<RewardIconCatalog>(
        std::string(platform::TypeOf<RewardIconCatalog>().fullName),
        [](const nlohmann::json& fields, RewardIconCatalog& asset) {
            // The kind is named explicitly because it cannot be deduced from the arguments; the
            // parser passed last must return that same kind.
            asset.mentorIcons = ReadPairs<Mentor>(fields, "mentorIcons", MentorByName);
            asset.goalColourIcons = ReadPairs<QuestGoalColour>(fields, "goalColourIcons", GoalColourByName);
            asset.selectionIcons = ReadPairs<SelectionState>(fields, "selectionIcons", SelectionByName);
            asset.selectedGoalIcons = ReadPairs<QuestGoalColour>(fields, "selectedGoalIcons", GoalColourByName);
            asset.unselectedGoalIcons = ReadPairs<QuestGoalColour>(fields, "unselectedGoalIcons", GoalColourByName);
            if (auto it = fields.find("namedIcons"); it != fields.end()) {
                if (!it->is_array()) throw platform::FormatError("namedIcons is not an array");
                // These entries are bare pictures without a kind. A failed one is left out, so the
                // index in a message is the place in the asset, which may differ from the place in
                // namedIcons.
                for (std::size_t i = 0; i < it->size(); ++i)
                    if (const Sprite* sprite = ReadSprite(it->at(i), "namedIcons[" + std::to_string(i) + "]"))
                        asset.namedIcons.emplace_back(sprite);
            }
            // When this is absent or cannot be read, the default stays or becomes null, and
            // GetItemIcon then returns null for an unknown item.
            if (auto it = fields.find("defaultIcon"); it != fields.end())
                asset.defaultIcon = ReadSprite(*it, "defaultIcon");
        });
}

}  // namespace game::hud
