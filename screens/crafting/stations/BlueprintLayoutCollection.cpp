/*
 * Turns the station window's current category into a list of text rows, cloned from a template and
 * remembered so that the next listing can destroy them. A listing starts from the panel's own show
 * event, which Awake subscribes to and OnDestroy leaves, or directly from Open when no hidden
 * panel has to be shown first. The same hidden-item and fuel settings pick the recipes and the
 * ingredients within each row, so the two stay consistent.
 */
#include "screens/crafting/stations/BlueprintLayoutCollection.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftEventRecords.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "screens/crafting/stations/CraftingWindowLayout.h"
#include "ui/windows/UIWindow.h"

namespace game {

namespace {

// Builds the name from a translation key and falls back to the key when the translation is missing
// or empty: item 12 with amount 3 and no translation reads "Items_Name/Item_12 x3".
std::string ItemText(const ItemAmount& row) {
    std::string name;
    const std::string term = "Items_Name/Item_" + std::to_string(row.ItemId());
    if (!platform::LocalizationManager::TryGetTranslation(term, name) || name.empty()) name = term;
    return name + " x" + std::to_string(row.Amount());
}

} // namespace

void BlueprintLayoutCollection::Awake() {
    if (auto* window = GetGameObject().GetComponent<windows::UIWindow>())
        window->onShowActions.AddListener({this, &BlueprintLayoutCollection::Show});
}

void BlueprintLayoutCollection::OnDestroy() {
    if (auto* window = GetGameObject().GetComponent<windows::UIWindow>())
        window->onShowActions.RemoveListener({this, &BlueprintLayoutCollection::Show});
}

// A hidden panel is only shown here, and its show event does the listing. A panel already visible
// raises no such event from here, so the rows are rebuilt directly, as they are when the object
// has no UIWindow.
void BlueprintLayoutCollection::Open() {
    auto* window = GetGameObject().GetComponent<windows::UIWindow>();
    if (window && !window->IsVisible())
        window->Show();
    else
        Show();
}

// Only the first result is named, and a blueprint without results starts with the bare colon. The
// settings return indices into RequiredItems, not items, so skipped ingredients leave no gap or
// stray comma.
std::string BlueprintLayoutCollection::RowText(const BlueprintEntity& blueprint) const {
    const StationRecipeSettings settings{hiddenItems, fuelShownRecipes};
    std::string text = blueprint.ResultItems.Items.empty() ? std::string() : ItemText(blueprint.ResultItems.Items[0]);
    text += ":";
    const auto& rows = blueprint.RequiredItems.Items;
    bool first = true;
    for (std::size_t i : StationLayoutRules::ShownIngredientRows(blueprint, settings)) {
        text += (first ? " " : ", ") + ItemText(rows[i]);
        first = false;
    }
    return text;
}

void BlueprintLayoutCollection::ClearRows() {
    for (const auto& row : rows_)
        if (platform::Text* text = row.Get()) platform::Destroy(text->GetGameObject());
    rows_.clear();
}

// The opening is reported before the category and the template are checked, so it is published
// even if no row can be made; without a station window nothing happens at all.
void BlueprintLayoutCollection::Show() {
    auto* window = platform::FindObjectOfType<CraftingWindowLayout>(true);
    if (!window) return;
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) {
        WorkbenchRecipesOpenEvent opened;
        opened.WorkbenchID = window->WorkbenchId;
        core->Bus()->Publish(opened);
    }
    const ICraftingCategory* category = window->CurrentCategory();
    // The product is widened to 64 bits before multiplying. A mismatch, such as 3 columns by 2
    // rows against 4 slots, is only logged and the listing goes on.
    if (category && static_cast<std::int64_t>(category->Config().Cols) * category->Config().Rows !=
                        window->LayoutCollection().CollectionSize())
        platform::Log::Warning(CraftingWindowLayout::kSlotsMismatch, this);
    // Cleared ahead of the early return below, so a missing category leaves an empty list rather
    // than the previous category's recipes.
    ClearRows();
    platform::Text* templ = RowTemplate.Get();
    platform::Transform* container = RowsContainer.Get();
    if (!category || !templ || !container) return;
    const StationRecipeSettings settings{hiddenItems, fuelShownRecipes};
    for (const BlueprintEntity* blueprint : StationLayoutRules::ListedRecipes(*category, settings)) {
        platform::Text& row = platform::Instantiate(*templ, container, false);
        // The template is kept hidden, so its clone has to be switched on.
        row.GetGameObject().SetActive(true);
        row.SetText(RowText(*blueprint));
        rows_.emplace_back(&row);
    }
}

std::vector<std::string> BlueprintLayoutCollection::RowTexts() const {
    std::vector<std::string> texts;
    for (const auto& row : rows_)
        if (const platform::Text* text = row.Get()) texts.push_back(text->GetText());
    return texts;
}

} // namespace game
