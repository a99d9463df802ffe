/*
 * Turns item collections and box cells into text records in the preferences store and builds the
 * items again from them. Bind handles a station's collections, where each record carries its slot
 * index; BindBox handles a loot box, where the position of a record in the text is its cell. Both
 * load first, and Save later writes whatever was bound, each part guarded by its own key or flag.
 * Start and Update subscribe to the core's bus, whose BeforeSaveEvent then leads to Save until
 * OnDestroy unsubscribes.
 */
#include "game/crafting/ContainerStorage.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <map>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ContainerStorageGuard.h"
#include "game/items/collections/IInventoryItemContainer.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {

// Succeeds only if the number takes up the whole text: "12" passes, while "12a", an empty text and
// a value beyond 64 bits fail.
bool ParseInt(std::string_view text, std::int64_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// One "k=v&k=v" group as a map; false when a pair has no "=".
bool ParseGroup(std::string_view group, std::map<std::string, std::int64_t, std::less<>>& out) {
    // Each pass takes the pair before the next "&". An empty group gives true with no fields, so
    // callers must check for the fields they need; a repeated key keeps its last value.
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

// Each stored number fits the field it is read into: an id or an amount past
// 32 bits once wrapped round to another item or another count.
bool FitsItemFields(const std::map<std::string, std::int64_t, std::less<>>& fields) {
    // A missing field passes, as presence is the caller's concern. The check has to come before
    // the casts to 32 bits: ID=4294967296 would otherwise become item 0.
    constexpr std::int64_t kUnsigned = std::numeric_limits<std::uint32_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    const auto within = [&](const char* name, std::int64_t least, std::int64_t most) {
        const auto found = fields.find(name);
        return found == fields.end() || (found->second >= least && found->second <= most);
    };
    return within("ID", -1, kUnsigned) && within("amount", kLeast, kUnsigned) && within("durability", kLeast, kMost) &&
           within("repair", kLeast, kMost);
}

constexpr const char* kEmptyRecord = "ID=-1&index=0&amount=0&durability=0&repair=0";

// Writes the fields in the same layout as kEmptyRecord, so a box's text has one form for full and
// empty cells.
std::string RecordOf(const InventoryItemBase& item, std::size_t index) {
    return "ID=" + std::to_string(item.ID()) + "&index=" + std::to_string(index) +
           "&amount=" + std::to_string(item.CurrentStackSize()) + "&durability=" + std::to_string(item.CurrentDurability) +
           "&repair=" + std::to_string(item.CurrentRepair);
}

// The last word of a name is a whole number: the name was made lasting before.
bool EndsInNumber(const std::string& name) {
    // "Chest 170012" gives true and "Chest" gives false. A name without a space is tested as a
    // whole, so "12" counts as lasting too.
    const auto space = name.rfind(' ');
    const std::string_view last = space == std::string::npos ? std::string_view(name) : std::string_view(name).substr(space + 1);
    std::int64_t value = 0;
    return !last.empty() && ParseInt(last, value);
}

} // namespace

// "Work Bench" with " ItemsCollection" becomes "Work_Bench_ItemsCollection". Bind and Save both
// build their keys here, so a change to the rule would leave texts already stored under the old
// keys unread.
std::string ContainerStorage::SaveKey(std::string_view uniqueName, std::string_view suffix) {
    std::string key = std::string(uniqueName) + std::string(suffix);
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

// Empty slots leave no record, so the index is what lets Read put an item back in its place: with
// only slots 0 and 3 filled, the text has two groups, with index=0 and index=3.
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

// Handles each group on its own, so one bad record costs only its own item. Slots the text does
// not name are left as they are, which is why Bind clears the collection first. An empty text
// counts as read whole.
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
        // The parse result is tested first and presence before value, because operator[] would add
        // a missing field as 0. The limit of 1000 on the index bounds how far a damaged record can
        // make the collection grow.
        if (!parsed || !FitsItemFields(fields) || !fields.contains("ID") || !fields.contains("index") ||
            !fields.contains("amount") || fields["ID"] < 0 || fields["index"] < 0 || fields["index"] > 1000 || fields["amount"] <= 0) {
            platform::Log::Error("Unreadable item record '" + std::string(group) + "' in " + collection.collectionName);
            whole = false;
            continue;
        }
        // Without a catalogue no item can be built, so the read stops here; the false makes Bind
        // keep the whole text aside.
        if (!controller) {
            platform::Log::Error("No item catalogue to restore " + collection.collectionName);
            return false;
        }
        const auto index = static_cast<std::uint32_t>(fields["index"]);
        // Index 12 in a collection of 10 slots resizes it to 13, so that the slot exists before
        // SetItem uses it.
        if (index >= collection.CollectionSize()) collection.Resize(index + 1, false);
        try {
            InventoryItemBase& item = controller->InstantiateItemView(static_cast<std::uint32_t>(fields["ID"]));
            item.CurrentStackSize(static_cast<std::uint32_t>(fields["amount"]));
            // A record without durability or repair still loads, with 0 for the missing field.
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
        // With nothing saved under its key, a collection keeps the contents the caller gave it.
        if (!PrefsStore::HasKey(key)) continue;
        const std::string text = PrefsStore::GetString(key);
        platform::Log::Info("[ContainerStorage] Loading " + key);
        binding.collection->Clear(false);
        // What could not be read is kept aside before the next save replaces it, and named by its
        // key: the record errors above name the collection, which a player cannot find in the save.
        if (!Read(text, *binding.collection)) {
            const std::string side = PrefsStore::KeepUnreadable(key, text);
            platform::Log::Error("[ContainerStorage] The saved collection under '" + key +
                                 "' cannot be read whole; it is kept under '" + side + "'");
        }
    }
    // Set only after every collection has been through its load, since Save takes this flag as
    // leave to overwrite the stored texts.
    bound_ = true;
}

void ContainerStorage::Save() {
    // False means the own collection's stored text must stay as it is; the call then ends before
    // the box and the bindings.
    if (!ownKey_.empty() && !SaveOwnCollection()) return;
    if (!boxKey_.empty()) SaveContainerCells();
    if (!bound_) return;
    for (const Binding& binding : bindings_) {
        if (binding.collection) PrefsStore::SetString(SaveKey(name_, binding.suffix), Write(*binding.collection));
    }
}

} // namespace game

namespace game {

// A box on this object wins over one on a child. It is looked up anew on each call and may be
// null, so callers test it every time.
IInventoryItemContainer* ContainerStorage::Box() {
    if (auto* own = GetGameObject().GetComponent<IInventoryItemContainer>()) return own;
    return GetGameObject().GetComponentInChildren<IInventoryItemContainer>(true);
}

std::string ContainerStorage::saveName() const { return boxKey_; }

// Settles the name first and derives the key from it last, so the key matches the name the box
// carries. Without a game manager the name is used unchanged.
void ContainerStorage::FindSaverLoader() {
    IInventoryItemContainer* box = Box();
    if (!box) return;
    std::string name = box->UniqueName();
    if (GameManager::Instance() && !EndsInNumber(name)) {
        // A generator of its own, so naming a box moves none of the game's other random draws.
        const std::int32_t seconds = GameManagerTimeController::CurrentDateSeconds();
        platform::RandomSource draw(static_cast<std::uint32_t>(std::hash<std::string>{}(name)) ^
                                    static_cast<std::uint32_t>(seconds));
        // Starts empty so that the loop draws at least once. The seconds and the draw are joined
        // without a space: "Chest" at second 5000 with draw 37 becomes "Chest 500037", whose last
        // word is a number, so a later call leaves it alone. Attempts 0 to 999 use second 5000,
        // the next thousand 5001.
        std::string named;
        // Past a thousand taken numbers the next second's are tried.
        for (std::int64_t attempt = 0; named.empty() || NameTaken(named); ++attempt)
            named = name + " " + std::to_string(seconds + attempt / 1000) + std::to_string(draw.Range(0, 1000));
        name = named;
        // Stored on the box at once, so that another storage's NameTaken finds it even before a
        // save has written its key.
        box->SetUniqueName(name);
    }
    boxKey_ = ContainerStorageGuard::ContainerKey(name);
}

void ContainerStorage::BindBox(const std::string& uniqueName) {
    FindSaverLoader();
    if (!Box()) return;
    // The name passed in decides the key, replacing the one FindSaverLoader took from the box. It
    // must be set before LoadContainer, which reads from it.
    boxKey_ = ContainerStorageGuard::ContainerKey(uniqueName);
    LoadContainer();
}

// Rebuilds the cells by position and ignores the stored index. Every group adds exactly one cell,
// even an unreadable or empty one, so later items keep their places: an item, a bad group and an
// item fill cells 0 and 2. Without a stored text the box keeps what it has.
void ContainerStorage::LoadContainer() {
    IInventoryItemContainer* box = Box();
    if (!box || boxKey_.empty() || !PrefsStore::HasKey(boxKey_)) return;
    const std::string text = PrefsStore::GetString(boxKey_);
    platform::Log::Info("[ContainerStorage] Loading " + boxKey_, this);
    ItemController* controller = ItemController::Controller();
    // Returns before SetItems, so the box keeps its current cells.
    if (!controller) {
        platform::Log::Error("No item catalogue to restore " + boxKey_, this);
        return;
    }
    bool whole = true;
    ItemCells cells;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto semi = rest.find(';');
        const std::string_view group = rest.substr(0, semi);
        rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
        std::map<std::string, std::int64_t, std::less<>> fields;
        if (!ParseGroup(group, fields) || !FitsItemFields(fields) || !fields.contains("ID")) {
            platform::Log::Error("Unreadable item record '" + std::string(group) + "' in " + boxKey_, this);
            whole = false;
            cells.emplace_back();
            continue;
        }
        // A negative id is how SaveContainerCells marks an empty cell, so this is no error.
        if (fields["ID"] < 0) {
            cells.emplace_back();
            continue;
        }
        try {
            InventoryItemBase& item = controller->InstantiateItemView(static_cast<std::uint32_t>(fields["ID"]));
            // Values are brought into range instead of refused: an amount of 0 or a missing one
            // becomes 1, and a durability of 120 on an item with a maximum of 100 becomes 100.
            item.CurrentStackSize(static_cast<std::uint32_t>(std::max<std::int64_t>(fields["amount"], 1)));
            item.CurrentDurability =
                static_cast<std::int32_t>(std::clamp<std::int64_t>(fields["durability"], 0, item.MaxDurability()));
            item.CurrentRepair = static_cast<std::int32_t>(fields["repair"]);
            cells.emplace_back(&item);
        } catch (const std::exception& error) {
            // An id the catalogue does not know leaves its cell empty.
            platform::Log::Exception(error, this);
            cells.emplace_back();
        }
    }
    // What could not be read is kept aside before the next save replaces it.
    if (!whole) PrefsStore::KeepUnreadable(boxKey_, text);
    // A copy taken before the swap, since the loop below must visit the replaced items and not the
    // new ones. Only those in no item collection are destroyed; an item that a collection holds
    // stays alive.
    const ItemCells before = box->Items();
    box->SetItems(std::move(cells));
    if (ItemWorld* world = ItemWorld::Current())
        for (const auto& old : before)
            if (InventoryItemBase* item = old.Get(); item && !item->ItemCollection) world->Destroy(item);
}

// Writes a record for every cell, because LoadContainer finds a cell by counting records. A box
// without cells stores an empty text.
void ContainerStorage::SaveContainerCells() {
    IInventoryItemContainer* box = Box();
    if (!box) return;
    std::string text;
    const ItemCells& cells = box->Items();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += ';';
        const InventoryItemBase* item = cells[i].Get();
        text += item ? RecordOf(*item, i) : std::string(kEmptyRecord);
    }
    PrefsStore::SetString(boxKey_, text);
}

void ContainerStorage::Start() { Update(); }

// The core or its bus may not exist yet when Start runs, so each update tries again; once bus_ is
// held, the first test prevents a second subscription.
void ContainerStorage::Update() {
    if (bus_) return;
    const GameCore* core = GameCore::Instance();
    if (!core || !core->Bus()) return;
    bus_ = core->Bus();
    bus_->Subscribe<BeforeSaveEvent>(this, &ContainerStorage::OnBeforeSave);
}

void ContainerStorage::OnBeforeSave(const BeforeSaveEvent&) {
    // Catches here so that a failed save of this storage is logged with its names and does not
    // throw into the bus that raised the event.
    try {
        Save();
    } catch (const std::exception& error) {
        platform::Log::Error("Saving " + name_ + boxKey_ + " failed: " + error.what(), this);
    }
}

void ContainerStorage::OnDestroy() {
    // The bus must not go on calling a destroyed object. Clearing the bindings and keys also
    // leaves a late Save with nothing to write.
    if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<BeforeSaveEvent>(this, &ContainerStorage::OnBeforeSave);
    bus_ = nullptr;
    bindings_.clear();
    boxKey_.clear();
    ownKey_.clear();
    own_ = nullptr;
}

} // namespace game
