/*
 * Works out from the crafting categories what an item is used for and where it comes from.
 * UsagesFor passes one vector through four collecting steps in a fixed order, and each step looks
 * at the lines already in it to avoid repeats, so the order decides which line wins. SourcesFor
 * walks the same hero and station lists but matches recipe results instead of ingredients. The
 * callbacks put into the lines run later, on a press, and so look up the windows and controllers
 * they need at that moment.
 */
#include "game/crafting/uses/CraftingSourcesController.h"

#include <algorithm>

#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/assets/Sprite.h"
#include "platform/localization/LocalizationManager.h"

namespace game {

namespace {

// A missing or empty translation yields the key itself, so the gap shows up as a readable term
// instead of a blank label.
std::string Translate(const char* key) {
    std::string text;
    if (platform::LocalizationManager::TryGetTranslation(key, text) && !text.empty()) return text;
    return key;
}

const IItemBase* Resolve(std::uint32_t id) {
    ItemController* items = ItemController::Controller();
    return items ? items->TryGetItemConfig(id) : nullptr;
}

// The item of the first result row; null without results or when it does not resolve.
const IItemBase* ResultOf(const BlueprintEntity& blueprint) {
    // front() on an empty vector is undefined, so a recipe without results has to leave here.
    if (blueprint.ResultItems.Items.empty()) return nullptr;
    return Resolve(blueprint.ResultItems.Items.front().ItemId());
}

// The id is compared first, so the item lookup runs only for a matching row.
bool Requires(const BlueprintEntity& blueprint, const IItemBase& item) {
    for (const ItemAmount& row : blueprint.RequiredItems.Items)
        if (row.ItemId() == item.ID() && Resolve(row.ItemId())) return true;
    return false;
}

// The visible text is what identifies a line: two different result items with the same localised
// name share one line, and the first one found keeps it.
bool HasText(const std::vector<ItemUsageLine>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const ItemUsageLine& line) { return line.Text == text; });
}

// The closure keeps the bare pointer and dereferences it on the press, so the definition must not
// be null and must outlive the line. The controller is looked up on the press because it may be
// gone by then.
std::function<void()> OpenBigDescriptionOf(const IItemBase* definition) {
    return [definition] {
        if (ItemDescriptionController* descriptions = ItemDescriptionController::Controller())
            descriptions->OpenBigDescription(*definition);
    };
}

const ICraftingCategory* CategoryOf(const std::string& id) {
    BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    return catalog ? catalog->GetCategory(id) : nullptr;
}

// The station's own item; null when the category names none the catalogue knows.
const IItemBase* StationItem(const ICraftingCategory& category) {
    // The configured id is signed, and zero or less means no item. The test has to come before the
    // cast, which would turn -1 into 4294967295.
    return category.Config().ItemID > 0 ? Resolve(static_cast<std::uint32_t>(category.Config().ItemID)) : nullptr;
}

std::string IconPath(const platform::Sprite* sprite) { return sprite ? sprite->Name() : std::string(); }

} // namespace

// The leading blank belongs to the suffix, because StationUpgrades appends it directly to the
// station's name.
void CraftingSourcesController::Inject() { upgradeSuffix_ = " " + Translate(kUpgradeKey); }

void CraftingSourcesController::OpenInCraftingWindow(std::int32_t blueprintId) {
    // The two steps are independent: without a current opener the big description still closes.
    if (IBlueprintOpener* opener = IBlueprintOpener::Current()) opener->OpenBlueprint(blueprintId);
    if (ItemDescriptionController* descriptions = ItemDescriptionController::Controller())
        descriptions->CloseBigDescription();
}

// Dereferences the catalogue and the model unchecked; UsagesFor tests both before it calls this or
// the other three steps.
void CraftingSourcesController::HeroUses(const IItemBase& item, std::vector<ItemUsageLine>& lines) {
    BlueprintCatalog& catalog = *BlueprintCatalog::Instance();
    for (const std::string& id : GetModel()->Hero(catalog)) {
        const ICraftingCategory* category = CategoryOf(id);
        if (!category) continue;
        for (const BlueprintEntity* blueprint : category->Blueprints().Entities) {
            const IItemBase* result = blueprint ? ResultOf(*blueprint) : nullptr;
            if (!result) continue;
            const std::string name = result->NameLocalize();
            if (HasText(lines, name) || !Requires(*blueprint, item)) continue;
            // The closure captures a copy of the id, so it does not depend on the blueprint
            // staying alive.
            const std::int32_t blueprintId = blueprint->BlueprintId;
            // Id 0 keeps this line out of the repeat check in StationUpgrades, which compares
            // ItemId with station ids, and those are above 0.
            lines.push_back({0, result->ItemIcon(), name, [blueprintId] { OpenInCraftingWindow(blueprintId); }});
        }
    }
}

// Runs after HeroUses on the same vector, so a result that already has a hero line gets no second
// line here, and the press keeps opening the hero recipe.
void CraftingSourcesController::StationUses(const IItemBase& item, std::vector<ItemUsageLine>& lines) {
    BlueprintCatalog& catalog = *BlueprintCatalog::Instance();
    for (const std::string& id : GetModel()->Workbench(catalog)) {
        const ICraftingCategory* category = CategoryOf(id);
        if (!category) continue;
        const IItemBase* station = StationItem(*category);
        for (const BlueprintEntity* blueprint : category->Blueprints().Entities) {
            const IItemBase* result = blueprint ? ResultOf(*blueprint) : nullptr;
            if (!result) continue;
            const std::string name = result->NameLocalize();
            if (HasText(lines, name) || !Requires(*blueprint, item)) continue;
            // When the station's own item does not resolve, the line still appears, but without an
            // action.
            lines.push_back({0, result->ItemIcon(), name, station ? OpenBigDescriptionOf(result) : nullptr});
        }
    }
}

// Here the item is the station itself, so its recipes are listed whatever ingredients they need.
void CraftingSourcesController::StationProducts(const IItemBase& item, std::vector<ItemUsageLine>& lines) {
    BlueprintCatalog& catalog = *BlueprintCatalog::Instance();
    for (const std::string& id : GetModel()->Workbench(catalog)) {
        const ICraftingCategory* category = CategoryOf(id);
        if (!category || category->Config().ItemID != static_cast<std::int32_t>(item.ID())) continue;
        const IItemBase* station = StationItem(*category);
        for (const BlueprintEntity* blueprint : category->Blueprints().Entities) {
            const IItemBase* result = blueprint ? ResultOf(*blueprint) : nullptr;
            if (!result) continue;
            const std::string name = result->NameLocalize();
            // A product can already be listed when the item is also an ingredient of a recipe with
            // the same result name.
            if (HasText(lines, name)) continue;
            lines.push_back({0, result->ItemIcon(), name, station ? OpenBigDescriptionOf(result) : nullptr});
        }
    }
}

// Repeats are judged by station id and not by text, since the line stands for the station and not
// for the upgrade's result.
void CraftingSourcesController::StationUpgrades(const IItemBase& item, std::vector<ItemUsageLine>& lines) {
    BlueprintCatalog& catalog = *BlueprintCatalog::Instance();
    for (const std::string& id : GetModel()->Workbench(catalog)) {
        const ICraftingCategory* category = CategoryOf(id);
        const IItemBase* station = category ? StationItem(*category) : nullptr;
        if (!station) continue;
        // Two categories may name the same station item; the first with a matching upgrade
        // supplies the line.
        const bool listed = std::any_of(lines.begin(), lines.end(),
                                        [&](const ItemUsageLine& line) { return line.ItemId == station->ID(); });
        if (listed) continue;
        for (const BlueprintEntity* upgrade : category->UpgradeBlueprints().Entities) {
            // The upgrade must have a result row, but that row need not resolve, because the line
            // takes its icon and name from the station.
            if (!upgrade || upgrade->ResultItems.Items.empty() || !Requires(*upgrade, item)) continue;
            lines.push_back({station->ID(), station->ItemIcon(), station->NameLocalize() + upgradeSuffix_, nullptr,
                             ItemUsageLineKind::CraftUpgrade});
            // One matching upgrade is enough: a station with three upgrades that need the item
            // still gets one line.
            break;
        }
    }
}

std::optional<std::vector<ItemUsageLine>> CraftingSourcesController::UsagesFor(const IItemBase& definition) {
    // The four steps below rely on this test and would otherwise dereference null.
    if (!GetModel() || !BlueprintCatalog::Instance()) return std::nullopt;
    std::vector<ItemUsageLine> lines;
    HeroUses(definition, lines);
    StationUses(definition, lines);
    StationProducts(definition, lines);
    StationUpgrades(definition, lines);
    if (lines.empty()) return std::nullopt;
    return lines;
}

// Only the first result row of a recipe is compared, so an item that a recipe yields in a later
// row does not make that recipe a source.
std::optional<std::vector<WhereToFindParameters>> CraftingSourcesController::SourcesFor(const IItemBase& definition) {
    BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    if (!GetModel() || !catalog) return std::nullopt;
    std::vector<WhereToFindParameters> entries;
    for (const std::string& id : GetModel()->Hero(*catalog)) {
        const ICraftingCategory* category = CategoryOf(id);
        if (!category) continue;
        for (const BlueprintEntity* blueprint : category->Blueprints().Entities) {
            const IItemBase* result = blueprint ? ResultOf(*blueprint) : nullptr;
            if (!result || result->ID() != definition.ID()) continue;
            // Hero entries are not checked for repeats: two hero recipes for the item give two
            // entries with the same label, each opening its own recipe.
            WhereToFindParameters entry;
            entry.Icon = IconPath(definition.ItemIcon());
            entry.label = Translate(kCanCraftKey);
            const std::int32_t blueprintId = blueprint->BlueprintId;
            entry.clickAction = [blueprintId] { OpenInCraftingWindow(blueprintId); };
            entries.push_back(std::move(entry));
        }
    }
    // One entry per station, however many of its recipes make the item.
    for (const std::string& id : GetModel()->Workbench(*catalog)) {
        const ICraftingCategory* category = CategoryOf(id);
        if (!category) continue;
        const IItemBase* station = StationItem(*category);
        const std::string label = category->NameLocalize();
        for (const BlueprintEntity* blueprint : category->Blueprints().Entities) {
            const IItemBase* result = blueprint ? ResultOf(*blueprint) : nullptr;
            if (!result || result->ID() != definition.ID()) continue;
            // The label identifies the station, so two categories with the same localised name
            // also merge into one entry. The check covers the hero entries as well.
            const bool listed = std::any_of(entries.begin(), entries.end(),
                                            [&](const WhereToFindParameters& entry) { return entry.label == label; });
            if (listed) continue;
            WhereToFindParameters entry;
            // A category without an icon borrows the icon of the item being described.
            entry.Icon = IconPath(category->Icon() ? category->Icon() : definition.ItemIcon());
            entry.label = label;
            // Without a resolved station item clickAction keeps its default.
            if (station) entry.clickAction = OpenBigDescriptionOf(station);
            entries.push_back(std::move(entry));
        }
    }
    if (entries.empty()) return std::nullopt;
    return entries;
}

} // namespace game
