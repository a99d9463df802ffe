/*
 * Fills a list with rows for the hero's recipes, keeps one recipe selected and shows a level lock,
 * a learn button or a craft button for it. Row clicks, OpenBlueprint and changes of the offer
 * count lead to ShowBlueprint, which hides the buttons, sets the current blueprint, lets
 * ApplyDetailState pick the new state and stores the chosen id in the craft progress. BuildLists
 * and Refresh read that id back, with -1 standing for no choice. rows_ points at pooled rows and
 * is refilled by each BuildLists. Tutorial, ad placements and other listeners are told through
 * events on the item world's bus.
 */
#include "screens/crafting/blueprints/BlueprintsWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/events/EventManager.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/BlueprintPackRecords.h"
#include "game/crafting/CraftInfo.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/ItemWorld.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/InventoryCraftHints.h"
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"
#include "screens/inventory/dialogs/NoticeUI.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "ui/events/UiEventRecords.h"
#include "ui/general/TutorialTargetMarker.h"
#include "ui/general/UiPressReporter.h"
#include "ui/visuals/ScrollViewTweens.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowUtility.h"

namespace game {

namespace {

// Replaces the first occurrence alone; text without the placeholder comes back unchanged. "Built:
// {0}" with "2/5" becomes "Built: 2/5".
std::string ReplaceFirst(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// An empty translation counts as a missing one, so the label gets the fallback instead of going
// blank.
std::string Translate(const char* key, const char* fallback) {
    std::string text;
    if (platform::LocalizationManager::TryGetTranslation(key, text) && !text.empty()) return text;
    return fallback;
}

// Null is accepted so that callers can pass the result of a WeakRef's Get() straight in.
void SetActive(platform::Button* button, bool active) {
    if (button) button->GetGameObject().SetActive(active);
}

void SetAlpha(platform::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

} // namespace

// Both global pointers are cleared only while they still name this object: another window may have
// registered itself in Awake since, and must stay registered. OnDestroy makes the same test, so
// whichever runs second finds nothing left to clear.
BlueprintsWindow::~BlueprintsWindow() {
    if (instance_ == this) instance_ = nullptr;
    if (IBlueprintOpener::Current() == this) IBlueprintOpener::SetCurrent(nullptr);
}

void BlueprintsWindow::Awake() {
    CraftingWindowStandardUI::Awake();
    instance_ = this;
    IBlueprintOpener::SetCurrent(this);
    rows_.clear();
    if (platform::Button* learn = LearnButton.Get()) learn->onClick.AddListener([this] { LearnSelected(); });
    if (platform::Button* buy = BuyPointsButton.Get()) buy->onClick.AddListener([this] { OpenCoinsShop(); });
    // Makes the first OnShow build the lists whatever ListsStale() says.
    firstShowPending_ = true;
}

void BlueprintsWindow::Start() {
    // This connection lasts until OnDestroy, so the reset button follows progress changes while
    // the window is hidden too. Without a progress controller at this point, the button is next
    // refreshed by OnShow.
    if (GameManagerCraftController* progress = Progress())
        progressChanged_ = progress->OnBlueprintChanged.Connect([this] { RefreshResetButton(); });
    RefreshResetButton();
}

// Paired with OnDisable: count changes are heard between the two, and offerCount_ keeps the last
// one for OnShow to apply.
void BlueprintsWindow::OnEnable() {
    if (shop::OfferPlacementController* placement = OfferPlacement.Get())
        offersCountChanged_ =
            placement->ViewsCountChanged.Connect([this](int count) { OnOffersCountChanged(count); });
}

void BlueprintsWindow::OnDisable() { offersCountChanged_.Disconnect(); }

void BlueprintsWindow::OnDestroy() {
    offersCountChanged_.Disconnect();
    progressChanged_.Disconnect();
    if (instance_ == this) instance_ = nullptr;
    if (IBlueprintOpener::Current() == this) IBlueprintOpener::SetCurrent(nullptr);
    CraftingWindowStandardUI::OnDestroy();
}

// Without a manager the level counts as 1, so blueprints with a higher access level appear locked.
std::int32_t BlueprintsWindow::PlayerLevel() const {
    GameManager* manager = Manager();
    return manager ? manager->Experience().Level() : 1;
}

// With no world or no bus the event is dropped silently, which is why callers publish without
// checking.
void BlueprintsWindow::Publish(const framework::IEvent& event) const {
    ItemWorld* world = ItemWorld::Current();
    if (framework::EventManager* bus = world ? world->EventBus() : nullptr) bus->Publish(event);
}

void BlueprintsWindow::RefreshPointsLabel() {
    GameManager* manager = Manager();
    if (platform::Text* label = PointsLabel.Get())
        label->SetText(std::to_string(manager ? manager->Currency().Points() : 0));
}

// There is something to reset only when the progress holds at least one points entry; a missing
// progress controller disables the button as well.
void BlueprintsWindow::RefreshResetButton() {
    GameManagerCraftController* progress = Progress();
    if (platform::Button* reset = ResetPointsButton.Get())
        reset->interactable = progress && progress->GetPointsEntryCount() != 0;
}

void BlueprintsWindow::OnShow() {
    // The inventory notices appear just above the window's anchor while it is open.
    if (inventory::NoticeUI* notices = inventory::NoticeUI::instance())
        if (platform::Transform* anchor = NoticeAnchor.Get())
            notices->SetPosition(anchor->Position() + platform::Vector3(0.0f, kNoticeLift, 0.0f));
    if (firstShowPending_ || ListsStale()) {
        firstShowPending_ = false;
        SetListsFresh();
        BuildLists();
    }
    RefreshResetButton();
    CraftingWindowStandardUI::OnShow();
    if (windows::UIWindowPage* page = BlueprintPage.Get()) page->Show();
    RefreshPointsLabel();
    FollowLevelStat();
    // Rows kept from an earlier show still carry the colours of that time, so they are repainted
    // with the present level and progress.
    Refresh();
    // Has to follow Refresh, because SetBlueprint hides the offers object while selecting a
    // recipe. Applying the stored count afterwards brings waiting offers back, or with a count of
    // 0 reselects the stored recipe's row.
    OnOffersCountChanged(offerCount_);
    if (const BlueprintEntity* shown = CurrentBlueprint())
        platform::Log::Info("[Blueprints] The window opens on blueprint " + std::to_string(shown->BlueprintId), this);
}

void BlueprintsWindow::OnWindowHidden() {
    CraftingWindowStandardUI::OnWindowHidden();
    // OnShow moved the notice list to this window's anchor, so hiding has to give it an anchored
    // position again.
    if (inventory::NoticeUI* notices = inventory::NoticeUI::instance())
        notices->SetAnchoredPosition(platform::Vector2(0.0f, kNoticeLift));
    RefreshPointsLabel();
    levelStatChanged_.Disconnect();
    // A craft quest finished here moves on once the window is out of the way.
    if (game::MiaQuests* quests = game::MiaQuests::Instance()) quests->ScheduleNextIfDone(game::MiaQuestStatus::Success);
    // The window itself tells the bus "screen_closed" with its name when it hides.
}

// Dropping the old connection first keeps repeated shows from leaving a listener on an earlier
// stat. The level stat is recognised by comparing names with the inventory window's levelStat, and
// the search ends at the first match. Without that window, a world or a player nothing is
// followed, and a new level shows at the next Refresh.
void BlueprintsWindow::FollowLevelStat() {
    levelStatChanged_.Disconnect();
    const inventory::InventoryWindow* bag = inventory::InventoryWindow::Instance();
    ItemWorld* world = ItemWorld::Current();
    if (!bag || !world || !world->currentPlayer) return;
    for (const StatCategory& category : world->currentPlayer->Stats())
        for (const auto& stat : category.second)
            if (stat && stat->definition().StatName == bag->levelStat) {
                // A level reached while the window is open unlocks its rows at once.
                levelStatChanged_ = stat->OnValueChanged.Connect([this](Stat&) {
                    // Without a manager PlayerLevel() falls back to 1, and a repaint would then
                    // show higher rows as locked.
                    if (Manager()) Refresh();
                });
                return;
            }
}

// Keeps the category's blueprints that carry PlayerLearnedBlueprint and orders them by access
// level. A null category gives an empty list.
std::vector<const BlueprintEntity*> BlueprintsWindow::GetBlueprints(const ICraftingCategory* category) const {
    std::vector<const BlueprintEntity*> learned;
    if (!category) return learned;
    for (const BlueprintEntity* blueprint : category->Blueprints().Entities)
        if (blueprint && blueprint->Config().PlayerLearnedBlueprint) learned.push_back(blueprint);
    // The sort is stable, so blueprints of equal level keep the order they have in the category.
    std::stable_sort(learned.begin(), learned.end(), [](const BlueprintEntity* a, const BlueprintEntity* b) {
        return a->Config().AccessLevel < b->Config().AccessLevel;
    });
    return learned;
}

// Gathers the hero categories one after another, then sorts and places the rows together. The
// selected flag is passed through the AddCategory calls so that at most one row takes the
// selection, even though several categories are merged.
void BlueprintsWindow::BuildLists() {
    // The rows belong to the pools and go back there first; clearing rows_ then drops pointers
    // that a pool may hand out again for other blueprints.
    ReturnAllRows();
    rows_.clear();
    bool selected = false;
    const ICraftingCategory* shown = nullptr;
    if (BlueprintCatalog* catalog = BlueprintCatalog::Instance()) {
        for (const ICraftingCategory* category : catalog->GetCategories())
            if (category && category->Config().IsCraftInHero) {
                // The first hero category supplies the title when the catalog has none under
                // CategoryId.
                if (!shown) shown = category;
                AddCategory(*category, selected);
            }
        // The list is the window's own category with the other hero
        // categories' recipes merged in: the title names that one, not the
        // last category merged.
        if (const ICraftingCategory* own = catalog->GetCategory(CategoryId)) shown = own;
    }
    if (platform::Text* title = CategoryTitleText.Get()) title->SetText(shown ? shown->NameLocalize() : "");
    // Each category arrives sorted by level, but the merged list is not: levels 1, 5 from one and
    // 2, 3 from the next stand as 1, 5, 2, 3 until this sort makes them 1, 2, 3, 5. The id settles
    // equal levels, so the order does not depend on the order of the categories.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const InventoryCraftingBlueprintUI* a, const InventoryCraftingBlueprintUI* b) {
                         if (a->GetAccessLevel() != b->GetAccessLevel()) return a->GetAccessLevel() < b->GetAccessLevel();
                         return a->Blueprint()->BlueprintId < b->Blueprint()->BlueprintId;
                     });
    platform::Transform* container = BlueprintRowsContainer.Get();
    for (InventoryCraftingBlueprintUI* row : rows_) {
        if (container) row->GetTransform().SetParent(container, false);
        // Moving the rows to the end one by one leaves the siblings in the order of rows_,
        // whatever order the pools returned them in.
        row->GetTransform().SetAsLastSibling();
        windows::UIUtility::ResetTransform(row->GetTransform());
    }
    // A kept choice that names no listed recipe (gone from the tables): the first row.
    if (!selected && !rows_.empty()) SelectRow(rows_.front(), rows_.front()->Blueprint());
}

// Appends rows for one category and prepares their marker, colours, tutorial key and click. On
// entry, selected tells whether an earlier category already took the selection; it is set here
// when a row of this one does.
void BlueprintsWindow::AddCategory(const ICraftingCategory& category, bool& selected) {
    if (platform::Text* second = SecondTitleText.Get()) second->SetText("");
    if (windows::UIWindowPage* page = CategoryPage.Get()) page->Show();
    GameManagerCraftController* progress = Progress();
    const std::int32_t lastSelected = progress ? progress->SelectedBlueprintId() : -1;
    for (const BlueprintEntity* blueprint : GetBlueprints(&category)) {
        // IsFinding recipes stay hidden until the progress reports them found, and they use a row
        // pool of their own. With no progress controller none of them is listed.
        const bool found = blueprint->Config().IsFinding;
        if (found && !(progress && progress->IsFound(blueprint->BlueprintId))) continue;
        // A hero recipe listed in two hero categories is one row.
        if (std::any_of(rows_.begin(), rows_.end(), [&](auto* row) { return row->Blueprint() == blueprint; })) continue;
        auto* pool = found ? FoundRowPool() : RowPool();
        InventoryCraftingBlueprintUI* row = pool ? pool->Get() : nullptr;
        if (!row) {
            platform::Log::Error("blueprintObj == null cat " + category.CategoryId() + " _ID " +
                                 std::to_string(blueprint->BlueprintId));
            continue;
        }
        // The row needs its blueprint before it enters rows_, because the duplicate check above
        // and the sort in BuildLists read it from the row.
        row->Repaint(blueprint);
        // Named after its blueprint, so that scripts and logs can find the row.
        row->GetGameObject().SetName("Blueprint" + std::to_string(blueprint->BlueprintId));
        rows_.push_back(row);
        // A row without a marker object stays in the list, but the rest of its setup is skipped,
        // including the click listener.
        if (!row->newMarker.Get()) {
            platform::Log::Error("labelIcon == null cat " + category.CategoryId() + " _ID " +
                                 std::to_string(blueprint->BlueprintId));
            continue;
        }
        row->SetNewShown(!(progress && progress->IsCheckedOrLocked(*blueprint)));
        if (!found) PaintRow(*row);
        MarkRow(*row, *blueprint);
        // With no stored choice (-1) the first row to get here is selected; otherwise the row with
        // the stored id is. If neither happens, BuildLists falls back to the front row after
        // sorting.
        if (!selected && (lastSelected == -1 || lastSelected == blueprint->BlueprintId)) {
            selected = true;
            if (platform::Button* button = row->button.Get()) button->Select();
            HideActions();
            PlacementSelect(false);
            ApplyDetailState(*blueprint);
            // The qualified call goes past this class's own SetBlueprint, so building the list
            // neither publishes BlueprintViewedEvent nor hides the offers.
            CraftingWindowBase::SetBlueprint(blueprint);
            if (windows::UIWindowPage* page = BlueprintPage.Get())
                if (!page->IsVisible()) page->Show();
        }
        if (platform::Button* button = row->button.Get()) {
            // A pooled row may still hold the listener of its earlier use; without the removal one
            // click would also select the earlier blueprint.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, row, blueprint] { SelectRow(row, blueprint); });
        }
    }
}

// Clears the three states that ApplyDetailState chooses from. That method switches one on and none
// off, so this has to run before it, or two could show together.
void BlueprintsWindow::HideActions() {
    SetActive(CraftButton.Get(), false);
    SetActive(LearnButton.Get(), false);
    if (platform::GameObject* lock = LevelLockPanel.Get()) lock->SetActive(false);
}

// Tests the level first, then the points. For access level 5 and a price of 3, a player of level 4
// sees the lock, one of level 5 sees the learn button with "3", and after learning the craft
// button. Expects HideActions to have run.
void BlueprintsWindow::ApplyDetailState(const BlueprintEntity& blueprint) {
    GameManagerCraftController* progress = Progress();
    if (PlayerLevel() < blueprint.AccessLevel()) {
        ItemWorld* world = ItemWorld::Current();
        // Without a world the bare placeholder serves as the message, so the label shows just the
        // level number.
        const std::string message = world ? world->langDatabase.levelNeeded.message() : std::string("{0}");
        if (platform::Text* label = LevelLockLabel.Get())
            label->SetText(ReplaceFirst(message, "{0}", std::to_string(blueprint.AccessLevel())));
        if (platform::GameObject* lock = LevelLockPanel.Get()) lock->SetActive(true);
        return;
    }
    // Learned blueprints are keyed by their id as text. A price below 1 needs no entry there: such
    // a recipe goes straight to the craft button.
    const bool paid = progress && progress->LearnedBlueprints().count(std::to_string(blueprint.BlueprintId)) != 0;
    if (blueprint.AccessPoints() < 1 || paid) {
        SetActive(CraftButton.Get(), true);
        Publish(CraftItemSelectedEvent(blueprint.BlueprintId));
        PlacementSelect(true);
        return;
    }
    if (platform::Text* price = PointsPriceLabel.Get()) price->SetText(std::to_string(blueprint.AccessPoints()));
    SetActive(LearnButton.Get(), true);
}

// Gives a row one of three looks: level too low, level reached but still locked, and unlocked. The
// level is tested first, so a row below its level gets the first look whatever the progress says.
// A missing progress controller counts as locked.
void BlueprintsWindow::PaintRow(InventoryCraftingBlueprintUI& row) {
    platform::Image* image = row.buttonImage.Get();
    platform::Image* icon = row.icon.Get();
    platform::Text* name = row.nameText.Get();
    GameManagerCraftController* progress = Progress();
    if (PlayerLevel() < row.GetAccessLevel()) {
        SetAlpha(image, 1.0f);
        // Tinting the icon black leaves its shape visible but not its picture, which sets this
        // look apart from the faded one below.
        if (icon) icon->SetColor({0, 0, 0, 0.4f});
        SetAlpha(name, 1.0f);
    } else if (row.Blueprint() && !(progress && progress->IsUnlocked(*row.Blueprint()))) {
        SetAlpha(image, 0.4f);
        if (icon) icon->SetColor({1, 1, 1, 0.4f});
        // The name takes over the button image's colour at the same 0.4 alpha, so both fade alike.
        if (name && image) {
            platform::Color faded = image->GetColor();
            faded.a = 0.4f;
            name->SetColor(faded);
        }
    } else {
        SetAlpha(image, 1.0f);
        if (icon) icon->SetColor({1, 1, 1, 1});
        SetAlpha(name, 1.0f);
    }
}

// Brings rows and detail in line with the present level, points and progress without rebuilding
// the list. The stored id wins over the current blueprint when an active row carries it; otherwise
// the current one stays.
void BlueprintsWindow::Refresh() {
    if (!IsShown()) return;
    RefreshPointsLabel();
    GameManagerCraftController* progress = Progress();
    const std::int32_t lastSelected = progress ? progress->SelectedBlueprintId() : -1;
    const BlueprintEntity* selected = CurrentBlueprint();
    for (InventoryCraftingBlueprintUI* row : ActiveRows()) {
        const BlueprintEntity* blueprint = row->Blueprint();
        if (!blueprint) continue;
        row->SetNewShown(!(progress && progress->IsCheckedOrLocked(*blueprint)));
        PaintRow(*row);
        if (lastSelected != -1 && lastSelected == blueprint->BlueprintId) {
            selected = blueprint;
            if (platform::Button* button = row->button.Get()) button->Select();
        }
    }
    // With nothing selected, as when offers hold the page, the rows are repainted and the detail
    // is left alone.
    if (!selected) return;
    // Comes before the placement calls because PlacementSelect works on CurrentBlueprint(). As the
    // window is shown here, this also publishes BlueprintViewedEvent on each refresh with a
    // selection.
    SetBlueprint(selected);
    HideActions();
    PlacementSelect(false);
    ApplyDetailState(*selected);
}

// The base class receives null and hidden-window calls too. Opening the detail page, hiding the
// offers and publishing the view happen only for a real blueprint in a shown window, so clearing
// the selection leaves the offers up.
void BlueprintsWindow::SetBlueprint(const BlueprintEntity* blueprintEntity) {
    CraftingWindowStandardUI::SetBlueprint(blueprintEntity);
    if (!blueprintEntity || !IsShown()) return;
    if (windows::UIWindowPage* page = BlueprintPage.Get()) page->Show();
    if (platform::GameObject* offers = OffersObject.Get()) offers->SetActive(false);
    BlueprintViewedEvent viewed;
    viewed.ItemID = blueprintEntity->GetName();
    Publish(viewed);
}

// Both arguments may be null, which clears the selection. For a real row the new marker goes off
// once TryLearn succeeds; without a progress controller it stays on.
void BlueprintsWindow::SelectRow(InventoryCraftingBlueprintUI* row, const BlueprintEntity* blueprint) {
    if (row && row->Blueprint()) {
        GameManagerCraftController* progress = Progress();
        const bool learned = progress && progress->TryLearn(*row->Blueprint());
        row->SetNewShown(!learned);
        if (platform::Button* button = row->button.Get()) button->Select();
    }
    ShowBlueprint(blueprint);
}

// Moves the whole detail to another blueprint, or to none. The order matters: the old buttons go
// first, the current blueprint is set next because PlacementSelect reads it, and then the
// placements hear false before ApplyDetailState may tell them otherwise.
void BlueprintsWindow::ShowBlueprint(const BlueprintEntity* blueprint) {
    GameManagerCraftController* progress = Progress();
    HideActions();
    SetBlueprint(blueprint);
    PlacementSelect(false);
    if (!blueprint) {
        Publish(events::TriggerPair(kCanCraftTrigger, "False"));
        Publish(events::TriggerPair(kShownRecipeTrigger, ""));
        // Nothing selected (the offers hold the page): the next build starts at the first row.
        if (progress) progress->SetSelectedBlueprintId(-1);
        return;
    }
    ApplyDetailState(*blueprint);
    if (platform::Text* built = BuiltCountLabel.Get()) {
        const platform::GameObject* lock = LevelLockPanel.Get();
        const CraftingBlueprintConfig& config = blueprint->Config();
        // Blank for recipes without a limit, for non-buildings and for locked ones. The lock is
        // read from the panel itself, so ApplyDetailState must already have run for this
        // blueprint.
        if (config.MaxCount < 1 || (lock && lock->ActiveSelf()) || !config.IsBuilding) {
            built->SetText("");
        } else {
            const auto* assistant = platform::FindObjectOfType<BuildingAssistant>();
            // With no assistant in the scene the count is 0. Two placed out of five reads "Built:
            // 2/5" with the fallback text.
            const int placed = assistant ? assistant->CountPlaced(blueprint->BlueprintId) : 0;
            const std::string counts = std::to_string(placed) + "/" + std::to_string(config.MaxCount);
            built->SetText(ReplaceFirst(Translate(kBuiltKey, "Built: {0}"), "{0}", counts));
        }
    }
    if (windows::UIWindowPage* page = BlueprintPage.Get())
        if (!page->IsVisible()) page->Show();
    // The tutorial hears whether one round can be made now, and which recipe shows.
    bool canCraft = false;
    if (CraftingProgressContainer* container = ProgressContainer()) {
        const auto& results = blueprint->ResultItems.Items;
        // One round makes the first result's amount, taken as 1 when there is no result or the
        // amount is 0. The upper limit is applied while the value is still unsigned, so a huge
        // amount cannot turn negative in the cast.
        const std::uint32_t first = results.empty() ? 1 : std::max<std::uint32_t>(results[0].Amount(), 1);
        const auto amount = static_cast<std::int32_t>(std::min<std::uint32_t>(first, kMaxAmount));
        const std::shared_ptr<CraftInfo> job = container->CreateCraftInfo(
            nullptr, CurrentCategory(), blueprint, amount, StoreRewardsCollection(), RemoveItemsFromCollection());
        InventoryCraftHints* hints = InventoryCraftHints::Instance();
        // A missing container, job or hints object reports "False" to the tutorial.
        canCraft = job && hints && hints->HasIngredientsFor(*job, 1);
    }
    Publish(events::TriggerPair(kCanCraftTrigger, canCraft ? "True" : "False"));
    Publish(events::TriggerPair(kShownRecipeTrigger, blueprint->GetName()));
    if (progress) progress->SetSelectedBlueprintId(blueprint->BlueprintId);
}

// Buys the current blueprint with points. With a price of 3, a player holding 5 keeps 2, while one
// holding 2 gets the alert and nothing changes. The level is not tested here: ApplyDetailState
// shows the learn button only after its own level test has passed.
void BlueprintsWindow::LearnSelected() {
    const BlueprintEntity* blueprint = CurrentBlueprint();
    GameManager* manager = Manager();
    if (!blueprint || !manager) return;
    GameManagerCraftController& progress = manager->Blueprints();
    const std::int32_t price = blueprint->AccessPoints();
    // Paid once: a second learn of the same blueprint is refused, nothing spent.
    if (progress.LearnedBlueprints().count(std::to_string(blueprint->BlueprintId)) != 0) return;
    if (manager->Currency().Points() < price) {
        if (ItemWorld* world = ItemWorld::Current()) world->langDatabase.pointsAlert.Show({});
        platform::Log::Info("[Blueprints] Not enough points for blueprint " + std::to_string(blueprint->BlueprintId) +
                                ": " + std::to_string(price) + " needed, " +
                                std::to_string(manager->Currency().Points()) + " held",
                            this);
        return;
    }
    // Recorded before the repaint below, since PaintRow asks the progress whether the blueprint is
    // unlocked. A price of 0 is recorded as well, but the currency is left untouched.
    progress.AddBlueprintPoints(blueprint->BlueprintId, price);
    if (price > 0) manager->Currency().AddPoints(-price);
    platform::Log::Info("[Blueprints] Learned blueprint " + std::to_string(blueprint->BlueprintId) + " for " +
                            std::to_string(price) + " points, " + std::to_string(manager->Currency().Points()) +
                            " left",
                        this);
    SetActive(LearnButton.Get(), false);
    SetActive(CraftButton.Get(), true);
    PlacementSelect(true);
    Publish(CraftItemSelectedEvent(blueprint->BlueprintId));
    progress.PublishCraftBadge();
    NamedEventRegistry::TriggerEvent(kNotLearnedEvent);
    RefreshPointsLabel();
    for (InventoryCraftingBlueprintUI* row : ActiveRows())
        if (row->Blueprint() == blueprint) {
            PaintRow(*row);
            // BuildLists gives a blueprint one row at most, so the search can end here.
            break;
        }
    Publish(BlueprintLearnedSignal{});
}

// Callers send false first, and true follows only where the craft button appears. A recipe that is
// locked or not yet learned therefore leaves the placements with false.
void BlueprintsWindow::PlacementSelect(bool isActive) {
    const BlueprintEntity* blueprint = CurrentBlueprint();
    if (!blueprint || PlayerLevel() < kPlacementMinLevel) return;
    CraftingProgressContainer* container = ProgressContainer();
    const bool can = isActive && container && container->CanCraft(blueprint, CurrentCategory(), 1);
    // The id travels as a float, which holds whole numbers exactly up to 16,777,216; larger ids
    // could run together.
    Publish(PlacementValueEvent(PlacementValueType::SelectItemEvent, static_cast<float>(blueprint->BlueprintId), can));
}

// Gives the tutorial marker and the press reporter the same key, a common prefix plus the
// blueprint's name, so both refer to the row alike. If the prefix has no value, the name alone is
// the key.
void BlueprintsWindow::MarkRow(InventoryCraftingBlueprintUI& row, const BlueprintEntity& blueprint) {
    // Pooled rows come back with their old marker: the key is set afresh.
    const std::string key =
        std::string(general::TutorialKeyNames::ToKey(general::ReferenceConstants::DynamicReceiptKey).value_or("")) +
        blueprint.GetName();
    platform::GameObject& object = row.GetGameObject();
    // A reused row may already have both components, so they are looked up before being added;
    // otherwise each reuse would add another pair.
    auto* marker = object.GetComponent<general::TutorialTargetMarker>();
    if (!marker) marker = &object.AddComponent<general::TutorialTargetMarker>();
    marker->SetKeyById(key);
    auto* reporter = object.GetComponent<general::UiPressReporter>();
    if (!reporter) reporter = &object.AddComponent<general::UiPressReporter>();
    reporter->key = key;
}

void BlueprintsWindow::OpenCoinsShop() {
    if (ShopController* shop = ShopController::Instance()) shop->OpenShopAtCategory(kShopCategory);
    // The window hides even when there is no shop to open.
    if (windows::UIWindow* window = Window()) window->Hide();
}

// The detail page and the offers exclude each other: a count of 0 shows the page, and another
// count shows the offers. Count and visibility are updated while the window is hidden too, but the
// selection waits until it is shown, when OnShow calls this again.
void BlueprintsWindow::OnOffersCountChanged(std::int32_t countOffers) {
    offerCount_ = countOffers;
    if (windows::UIWindowPage* page = BlueprintPage.Get()) page->GetGameObject().SetActive(countOffers == 0);
    if (platform::GameObject* offers = OffersObject.Get()) offers->SetActive(countOffers != 0);
    if (!IsShown()) return;
    if (countOffers == 0 && !rows_.empty()) {
        // The last choice stays: only without one does the first row take the page.
        GameManagerCraftController* progress = Progress();
        const std::int32_t last = progress ? progress->SelectedBlueprintId() : -1;
        for (InventoryCraftingBlueprintUI* row : rows_)
            if (row->Blueprint() && row->Blueprint()->BlueprintId == last) {
                SelectRow(row, row->Blueprint());
                return;
            }
        SelectRow(rows_.front(), rows_.front()->Blueprint());
    } else if (countOffers != 0) {
        // Clearing the selection also stores -1, so when the count returns to 0 no listed id
        // matches and the first row is selected.
        SelectRow(nullptr, nullptr);
    }
}

void BlueprintsWindow::OnFreeCraftReward(float value, bool isFree) {
    const BlueprintEntity* blueprint = CurrentBlueprint();
    CraftingProgressContainer* container = ProgressContainer();
    if (!blueprint || !container) {
        platform::Log::Warning("A free craft was rewarded while no blueprint is selected; nothing is crafted.", this);
        return;
    }
    // The fraction is dropped before the limits apply, so a reward of 2.9 counts as 2.
    const auto amount = static_cast<std::int32_t>(std::trunc(value));
    container->CraftBlueprint(blueprint, CurrentCategory(), std::clamp(amount, kMinAmount, kMaxAmount), isFree);
}

void BlueprintsWindow::OnCraftStarted(CraftInfo& craftInfo) {
    CraftingWindowStandardUI::OnCraftStarted(craftInfo);
    if (craftInfo.Blueprint) Publish(BlueprintCraftStartedEvent(craftInfo.Blueprint->BlueprintId));
}

void BlueprintsWindow::GiveCraftResult(CraftInfo& craftInfo) {
    // Published before the results are handed out, so its listeners run ahead of the new items.
    BlueprintCraftRequestedEvent requested;
    requested.ItemID = craftInfo.Blueprint ? craftInfo.Blueprint->GetName() : std::string();
    Publish(requested);
    if (InventoryCraftHints* hints = InventoryCraftHints::Instance()) hints->GiveResults(craftInfo, false);
    ProgressBar.Repaint(0.0f, 1.0f);
    // Amount still includes the round just finished, hence the minus one: 3 logs "2 left". The
    // lower bound keeps a 0 from being logged as -1.
    if (craftInfo.Blueprint)
        platform::Log::Info("[Blueprints] A round of blueprint " + std::to_string(craftInfo.Blueprint->BlueprintId) +
                                " is done, " + std::to_string(std::max(craftInfo.Amount - 1, 0)) + " left",
                            this);
}

// Takes the distance from the content's top to the row, less half the viewport, as a share of the
// scrollable range, then flips it because 1 is the top. For rowY -500, height 100, pivot 0.5,
// viewport 400 and content 1400, the range is 1000, the offset 300 and the result 0.7.
float BlueprintsWindow::ScrollTarget(float rowY, float rowHeight, float rowPivotY, float viewportHeight,
                                     float contentHeight) {
    const float range = contentHeight - viewportHeight;
    // Also keeps the division below away from a zero or negative range.
    if (range <= 0.0f) return 1.0f;
    const float offset = std::fabs(rowY) - rowHeight * rowPivotY + rowHeight / 2.0f - viewportHeight / 2.0f;
    const float f = offset / range;
    // Rows near either end cannot reach the middle. With the same sizes, rowY -100 gives -0.1 and
    // stays at the top, while rowY -1300 gives 1.1 and is held at the bottom, 0.
    if (f < 0.0f) return 1.0f;
    return 1.0f - std::min(f, 1.0f);
}

// Scrolls to the current blueprint's row, highlights it and updates its new marker. It does not
// touch the detail, so ShowBlueprint has to come first, as in OpenBlueprint. Without a selection
// or a matching row nothing happens.
void BlueprintsWindow::OnWindowRequested() {
    const BlueprintEntity* selected = CurrentBlueprint();
    if (!selected) return;
    for (InventoryCraftingBlueprintUI* row : rows_) {
        if (!row->Blueprint() || row->Blueprint()->BlueprintId != selected->BlueprintId) continue;
        platform::ScrollRect* scroll = ScrollView.Get();
        auto* rowRect = row->GetComponent<platform::RectTransform>();
        const platform::RectTransform* view = scroll ? scroll->viewport.Get() : nullptr;
        // A scroll view with no viewport assigned is measured by its own rectangle.
        if (scroll && !view) view = scroll->GetComponent<platform::RectTransform>();
        const platform::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
        if (rowRect && view && content) {
            const float target = ScrollTarget(rowRect->anchoredPosition.y, rowRect->rect().height, rowRect->pivot.y,
                                              view->rect().height, content->rect().height);
            // A second request takes over from a scroll still under way.
            platform::Tweens::Kill(scroll);
            // The horizontal position is passed back as it is, so the list moves only vertically.
            visuals::ScrollViewTweens::TweenNormalizedPosition(
                *scroll, platform::Vector2(scroll->HorizontalNormalizedPosition(), target), kScrollSeconds);
        }
        GameManagerCraftController* progress = Progress();
        row->SetNewShown(!(progress && progress->TryLearn(*row->Blueprint())));
        if (platform::Button* button = row->button.Get()) button->Select();
        return;
    }
}

// Clears other windows and the shop away, then opens this window on the given blueprint. An id the
// catalog does not know leaves the stored choice as it was, and the window still opens.
void BlueprintsWindow::OpenBlueprint(std::int32_t blueprintId) {
    GameManager* manager = Manager();
    if (GameManagerInventoryController* inventory = manager ? manager->InventoryController() : nullptr)
        inventory->HideAllWindows();
    if (ShopController* shop = ShopController::Instance()) shop->CloseShop();
    BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    const BlueprintEntity* blueprint = catalog ? catalog->GetBlueprint(blueprintId) : nullptr;
    // Stored before the window shows, so that a list build or refresh during the show already
    // picks this blueprint instead of the previous one.
    if (GameManagerCraftController* progress = Progress(); progress && blueprint)
        progress->SetSelectedBlueprintId(blueprintId);
    if (windows::UIWindow* window = Window()) window->Show();
    // OnShow clears the selection when offers are waiting, so the blueprint is applied again
    // afterwards. Being shown by then also lets SetBlueprint hide the offers and publish the view.
    if (blueprint) {
        ShowBlueprint(blueprint);
        OnWindowRequested();
    }
}

} // namespace game
