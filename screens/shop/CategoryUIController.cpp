/*
 * Builds the shop strip's tabs and sections, places lot cells in them, and keeps the scroll
 * position and the lit tab in step. Build creates the views once and has to succeed before a lot
 * can be placed. A switched tab or a ShopTabEvent ends in SelectCategory, which lights the tab and
 * has ScrollTo move the strip. A drag turns this round: OnBeganDrag stops the scroll, and Update
 * then lights the tab from the position. A slot number ties a category's slots to placements_, and
 * the two must change together.
 */
#include "screens/shop/CategoryUIController.h"

#include <algorithm>
#include <cmath>

#include "framework/events/EventManager.h"
#include "framework/views/UIManager.h"
#include "game/core/GameCore.h"
#include "game/player/hud/FireTabSelect.h"
#include "game/player/hud/ShopTabEvent.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "screens/shop/CategoryElement.h"
#include "screens/shop/CategoryLayoutElement.h"
#include "screens/shop/NotificationUIController.h"
#include "ui/pointer/PointerRelays.h"
#include "ui/visuals/ScrollViewTweens.h"

namespace game::shop {

namespace {

// The left edge of a rectangle in its parent: anchored x less the share of
// the width left of the pivot.
float LeftEdge(const platform::RectTransform& rect) {
    // With x 300, width 200 and pivot 0.5 the edge is at 300 - 100 = 200; with pivot 0 it is x
    // itself.
    return rect.anchoredPosition.x - rect.rect().width * rect.pivot.x;
}

void SetTopLeftPivot(platform::RectTransform& rect) { rect.pivot = platform::Vector2(0, 1); }

}  // namespace

const CategoryAssetsCollection* CategoryUIController::Assets() const {
    // Build copes with a null result: every category is then logged and left out.
    return assets ? assets : platform::Resources::Load<CategoryAssetsCollection>(kAssetsResource);
}

void CategoryUIController::Inject() {
    framework::UIPanel::Inject();
    Build();
}

void CategoryUIController::Initialize() {
    framework::UIPanel::Initialize();
    Build();
}

void CategoryUIController::Build() {
    // Inject, Initialize and AddLot all come here; the first call that finds the controller, the
    // scroll view and its content does the work.
    if (built_) return;
    PurchaseController* purchases = GetController();
    platform::ScrollRect* scroll = scrollView.Get();
    if (!purchases || !scroll || !scroll->content.Get()) return;
    // Set before the loop and not taken back, so a category left out below is not tried again by a
    // later call.
    built_ = true;
    if (!relay_.Get()) relay_ = &scroll->GetGameObject().AddComponent<pointer::BeginDragRelay>();
    if (const platform::Canvas* canvas = GetComponentInParent<platform::Canvas>(true))
        canvas_ = const_cast<platform::Canvas*>(&canvas->RootCanvas());

    const CategoryAssetsCollection* collection = Assets();
    platform::RectTransform* content = scroll->content.Get();
    platform::RectTransform* tabs = tabParent.Get();
    framework::UIManager* ui = GetUIManager();
    for (const std::string& name : categoryNames) {
        // A name listed twice gets just one tab and section.
        if (Find(name)) continue;
        const auto& rows = purchases->Categories();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const CategoryConfig& c) { return c.Name == name; });
        const CategoryData* data = collection ? collection->Find(name) : nullptr;
        if (row == rows.end() || !data || !data->SectionTemplate() || !data->TabTemplate()) {
            platform::Log::Error(std::string(kTag) + " the strip's category \"" + name + "\" has " +
                                     (row == rows.end() ? "no category row" : "no section or tab template") +
                                     "; it is left out",
                                 this);
            continue;
        }
        platform::GameObject* sectionObject = platform::Instantiate(*data->SectionTemplate(), &content->GetGameObject().GetTransform());
        platform::GameObject* tabObject =
            platform::Instantiate(*data->TabTemplate(), tabs ? &tabs->GetGameObject().GetTransform() : &GetGameObject().GetTransform());
        auto* section = sectionObject ? sectionObject->GetComponent<CategoryLayoutElement>() : nullptr;
        auto* tab = tabObject ? tabObject->GetComponent<CategoryElement>() : nullptr;
        if (!section || !tab) {
            platform::Log::Error(std::string(kTag) + " the templates of \"" + name +
                                     "\" lack their section or tab view; it is left out",
                                 this);
            // Either half may have been made, so whatever exists is destroyed and no lone tab or
            // section stays in the strip.
            if (sectionObject) platform::Destroy(*sectionObject);
            if (tabObject) platform::Destroy(*tabObject);
            continue;
        }
        // Named for the category, so scripts and logs can tell the tabs apart.
        sectionObject->SetName("Section" + row->Name);
        tabObject->SetName("Tab" + row->Name);
        if (NotificationUIController* badge = tab->badge.Get()) {
            badge->SetType(data->Notification());
            if (ui) ui->Bind(*badge, Parent());
        }
        if (ui) ui->Bind(*tab, Parent());
        tab->SetIcon(data->TabIcon());
        tab->SetGroup(toggleGroup.Get());
        tab->SetId(row->Name);
        // The tab announces the category it stands for, not its object's name.
        if (FireTabSelect* announcer = tabObject->GetComponent<FireTabSelect>()) announcer->tabName = row->Name;
        // The handler captures this object, so the connection is kept for OnDestroy to cut.
        tabToggles_.push_back(tab->Toggled.Connect([this](const std::string& category, bool on) { ChangeStateHandler(category, on); }));
        if (platform::Localize* title = section->title.Get()) title->SetTerm(row->Name);
        // With the pivot on the left, the section's position is its left side, which
        // TrackCurrentSection relies on when it compares x and x + width.
        if (platform::RectTransform* root = section->Root()) SetTopLeftPivot(*root);
        if (ui) ui->Bind(*section, Parent());
        // Both start hidden; ShowTab and LayoutSections bring them out once the category holds a
        // lot.
        tab->SetActive(false);
        section->SetActive(false);
        categories_.push_back(CategoryViewData{row->Name, section, tab, *row, {}});
    }
    // Order is applied in a second pass, when all the siblings exist: an index of 2 cannot be
    // honoured while the parent has one child.
    for (CategoryViewData& data : categories_) {
        if (CategoryElement* tab = data.tab.Get()) tab->GetGameObject().GetTransform().SetSiblingIndex(data.config.Order);
        if (CategoryLayoutElement* section = data.section.Get())
            section->GetGameObject().GetTransform().SetSiblingIndex(data.config.Order);
        ShowTab(data);
    }
    LayoutSections();
    scroll->SetNormalizedPosition(platform::Vector2(0, 0));
}

void CategoryUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    // The relay is made in Build, so there is no drag to hear until Build has got that far.
    if (pointer::BeginDragRelay* relay = relay_.Get(); relay && !drag_.Connected())
        drag_ = relay->BeganDrag.Connect(
            [this](platform::PointerEventData& data, pointer::BeginDragRelay& from) { OnBeganDrag(data, from); });
    GameCore* core = GameCore::Instance();
    framework::EventManager* bus = core ? core->Bus() : nullptr;
    // A repeated call with the same bus adds no second subscription; a different bus replaces the
    // old one.
    if (bus && bus != tabBus_.Get()) {
        StopHearingTabs();
        tabBus_ = bus;
        bus->Subscribe<ShopTabEvent>(this, &CategoryUIController::OnShopTab);
    }
}

void CategoryUIController::Unsubscribe() {
    drag_.Disconnect();
    StopHearingTabs();
    framework::UIPanel::Unsubscribe();
}

void CategoryUIController::StopHearingTabs() {
    // Leaves the remembered bus, since GameCore may hold another by now; clearing it lets
    // Subscribe join again.
    if (framework::EventManager* bus = tabBus_.Get()) bus->Unsubscribe<ShopTabEvent>(this, &CategoryUIController::OnShopTab);
    tabBus_ = nullptr;
}

void CategoryUIController::OnShopTab(const ShopTabEvent& event) {
    // A tab already on was switched by the player and has selected itself.
    const CategoryElement* tab = TabOf(event.Tab);
    if (!tab || tab->IsOn()) return;
    ChangeStateHandler(event.Tab, true);
}

void CategoryUIController::OnDestroy() {
    // The handlers call into this object and the tween moves its strip, so none of them may
    // outlive it.
    drag_.Disconnect();
    StopHearingTabs();
    for (platform::Connection& c : tabToggles_) c.Disconnect();
    if (platform::Tween* tween = tween_.Get()) tween->Kill(false);
}

CategoryUIController::CategoryViewData* CategoryUIController::Find(const std::string& category) {
    for (CategoryViewData& data : categories_)
        if (data.name == category) return &data;
    return nullptr;
}

const CategoryUIController::CategoryViewData* CategoryUIController::Find(const std::string& category) const {
    for (const CategoryViewData& data : categories_)
        if (data.name == category) return &data;
    return nullptr;
}

bool CategoryUIController::Shows(const std::string& category) const { return Find(category) != nullptr; }

CategoryElement* CategoryUIController::TabOf(const std::string& category) const {
    const CategoryViewData* data = Find(category);
    return data ? data->tab.Get() : nullptr;
}

CategoryLayoutElement* CategoryUIController::SectionOf(const std::string& category) const {
    const CategoryViewData* data = Find(category);
    return data ? data->section.Get() : nullptr;
}

std::size_t CategoryUIController::CellCount(const std::string& category) const {
    const CategoryViewData* data = Find(category);
    return data ? data->slots.size() : 0;
}

std::string CategoryUIController::HighlightedCategory() const {
    for (const CategoryViewData& data : categories_)
        if (const CategoryElement* tab = data.tab.Get(); tab && tab->IsOn()) return data.name;
    // An empty string means that no tab is lit.
    return {};
}

void CategoryUIController::ShowTab(CategoryViewData& data) {
    if (CategoryElement* tab = data.tab.Get()) tab->SetActive(!data.slots.empty());
}

// Empty categories are parked under the viewport, out of the content, and the
// sections after them move up by one place each.
void CategoryUIController::LayoutSections() {
    platform::ScrollRect* scroll = scrollView.Get();
    platform::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    platform::RectTransform* viewport = scroll ? scroll->viewport.Get() : nullptr;
    if (!content) return;
    int empty = 0;
    for (CategoryViewData& data : categories_) {
        CategoryLayoutElement* section = data.section.Get();
        if (!section) continue;
        platform::Transform& transform = section->GetGameObject().GetTransform();
        if (!data.slots.empty()) {
            section->SetActive(true);
            transform.SetParent(&content->GetGameObject().GetTransform(), false);
            // With Orders 0, 1 and 2 and the middle category empty, the last goes to 2 - 1 = 1.
            // Only empty categories met earlier in categories_ are counted, so the places close up
            // when the list runs in rising Order.
            transform.SetSiblingIndex(data.config.Order - empty);
        } else {
            section->SetActive(false);
            transform.SetParent(viewport ? &viewport->GetGameObject().GetTransform() : &scroll->GetGameObject().GetTransform(),
                                false);
            ++empty;
        }
    }
}

int CategoryUIController::AddLot(framework::UIContainer& cell, int priority, const std::string& category) {
    // A lot may arrive before Inject or Initialize has run.
    Build();
    CategoryViewData* data = Find(category);
    CategoryLayoutElement* section = data ? data->section.Get() : nullptr;
    if (!section) {
        platform::Log::Error(std::string(kTag) + " no section for the category \"" + category + "\"", this);
        // A refused lot leaves no trace: no slot number is taken and the cell is not moved.
        return -1;
    }
    platform::Transform& transform = cell.GetGameObject().GetTransform();
    if (auto* rect = cell.GetComponent<platform::RectTransform>()) SetTopLeftPivot(*rect);
    transform.SetParent(&section->Content()->GetGameObject().GetTransform(), false);
    const int slot = slotAllocator_.Acquire();
    // The slot goes in before ShowTab and LayoutSections, which show a category by whether its
    // slots are empty.
    data->slots.insert(slot);
    placements_[slot] = LotViewData{category, priority, &cell};
    ShowTab(*data);
    LayoutSections();
    // A new sibling shifts the others, so every cell of the category is placed again. A cell of
    // priority 2 that is added first sits at 0 and reaches index 2 only once two others stand
    // beside it.
    for (int each : data->slots) {
        const auto found = placements_.find(each);
        if (found == placements_.end()) continue;
        if (framework::UIContainer* placed = found->second.cell.Get())
            placed->GetGameObject().GetTransform().SetSiblingIndex(found->second.priority);
    }
    return slot;
}

// Hands the cell back without destroying it or taking it out of its section, which is left to the
// caller. Null means that the category or the slot is unknown, or that the cell is already gone.
framework::UIContainer* CategoryUIController::RemoveLot(int slot, const std::string& category) {
    CategoryViewData* data = Find(category);
    if (!data) return nullptr;
    framework::UIContainer* cell = nullptr;
    if (const auto found = placements_.find(slot); found != placements_.end()) {
        cell = found->second.cell.Get();
        // Erased before ShowTab and LayoutSections run, so that removing the last lot hides the
        // category.
        data->slots.erase(slot);
        placements_.erase(found);
        ShowTab(*data);
        LayoutSections();
    }
    ShowTab(*data);
    // Runs even when no drag is being followed, because the removal can empty the lit category or
    // move its neighbours.
    TrackCurrentSection();
    slotAllocator_.Release(slot);
    return cell;
}

// The sections first: the strip's width is the sum of their fitted widths.
void CategoryUIController::RebuildContent() {
    for (CategoryViewData& data : categories_)
        if (CategoryLayoutElement* section = data.section.Get(); section && !data.slots.empty())
            if (platform::RectTransform* root = section->Root()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    platform::ScrollRect* scroll = scrollView.Get();
    if (platform::RectTransform* content = scroll ? scroll->content.Get() : nullptr)
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void CategoryUIController::RebuildTabs() {
    if (platform::RectTransform* tabs = tabParent.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*tabs);
}

// Lights the category's tab and brings its section to the viewport's left edge, as far as the
// content reaches. The purchase controller is told first, even when the strip lacks the category
// or it holds no lots; in those cases nothing scrolls and done is not run.
void CategoryUIController::SelectCategory(const std::string& category, std::function<void()> done) {
    // The edges read below are right only after the layout has been fitted.
    RebuildContent();
    if (PurchaseController* purchases = GetController()) purchases->SelectCategory(category, false);
    CategoryViewData* data = Find(category);
    if (!data || data->slots.empty()) return;
    RebuildTabs();
    CategoryLayoutElement* section = data->section.Get();
    platform::RectTransform* root = section ? section->Root() : nullptr;
    platform::RectTransform* cells = section ? section->Content() : nullptr;
    if (!root || !cells) return;
    // Content() returns the root itself when no separate one is set; adding its edge again would
    // count the section's offset twice.
    const float x = LeftEdge(*root) + (cells == root ? 0.0f : LeftEdge(*cells));
    // Tracking would light each section passed on the way to the target, so it stays off until the
    // next drag.
    tracking_ = false;
    // Set silently: a notifying change would raise Toggled and come back here through
    // ChangeStateHandler.
    for (CategoryViewData& each : categories_)
        if (CategoryElement* tab = each.tab.Get()) tab->SetIsOnWithoutNotify(false);
    if (CategoryElement* tab = data->tab.Get()) tab->SetIsOnWithoutNotify(true);
    ScrollTo(x, std::move(done));
}

void CategoryUIController::SelectFirstCategory() {
    // The lowest Order wins and a tie keeps the earlier entry: Orders 3, 1, 1 pick the second.
    const CategoryViewData* first = nullptr;
    for (const CategoryViewData& data : categories_)
        if (!first || data.config.Order < first->config.Order) first = &data;
    if (!first) {
        platform::Log::Error(std::string(kTag) + " the strip has no category to select", this);
        return;
    }
    SelectCategory(first->name);
}

// Centres one cell in the viewport. Unlike SelectCategory it leaves the tabs and tracking_ as they
// are, and done is not run when the slot, its cell or its section is missing.
void CategoryUIController::ScrollToSlot(int slot, std::function<void()> done) {
    RebuildContent();
    const auto found = placements_.find(slot);
    if (found == placements_.end()) return;
    framework::UIContainer* cell = found->second.cell.Get();
    auto* cellRect = cell ? cell->GetComponent<platform::RectTransform>() : nullptr;
    const CategoryViewData* data = Find(found->second.category);
    CategoryLayoutElement* section = data ? data->section.Get() : nullptr;
    platform::RectTransform* root = section ? section->Root() : nullptr;
    platform::ScrollRect* scroll = scrollView.Get();
    const platform::RectTransform* viewport = scroll ? scroll->viewport.Get() : nullptr;
    // Without a viewport of its own, the scroll view's rectangle is measured instead.
    if (scroll && !viewport) viewport = scroll->GetComponent<platform::RectTransform>();
    if (!cellRect || !root || !viewport) return;
    RebuildTabs();
    platform::RectTransform* cells = section->Content();
    const float cellsLeft = cells == root ? 0.0f : LeftEdge(*cells);
    // With the section at 1200, its cells at 0, the cell at 300 and 200 wide, and a viewport of
    // 1000, x is 1200 + 0 + 300 + 100 - 500 = 1100. A cell near the start can give a negative x,
    // which ScrollTo clamps to 0.
    const float x = LeftEdge(*root) + cellsLeft + LeftEdge(*cellRect) + cellRect->rect().width / 2 -
                    viewport->rect().width / 2;
    ScrollTo(x, std::move(done));
}

void CategoryUIController::ScrollTo(float x, std::function<void()> done) {
    platform::ScrollRect* scroll = scrollView.Get();
    platform::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    const platform::RectTransform* viewport = scroll ? scroll->viewport.Get() : nullptr;
    if (scroll && !viewport) viewport = scroll->GetComponent<platform::RectTransform>();
    if (!content || !viewport) {
        // Here, and when the strip already stands at the target, done runs before this method
        // returns, so callers must be ready for that.
        if (done) done();
        return;
    }
    // A content no wider than the viewport has nowhere to scroll.
    const float range = content->rect().width - viewport->rect().width;
    // The normalized position covers the hidden part of the content, not its full width: content
    // 3000 and viewport 1000 leave 2000, so x 500 gives 0.25 and x 2500 is clamped to 1.
    const float target = range > 0 ? std::clamp(x / range, 0.0f, 1.0f) : 0.0f;
    // The content's anchored x is minus the distance scrolled: from -500 to a target x of 1500 is
    // 1000, which at speed 2000 gives a duration of 0.5. A speed of 0 or less gives 0.
    const float duration = scrollSpeed > 0 ? std::fabs(x + content->anchoredPosition.x) / scrollSpeed : 0.0f;
    // Stopped first, so that two tweens do not pull at the same position.
    if (platform::Tween* running = tween_.Get()) running->Kill(false);
    tween_.Reset();
    const platform::Vector2 now = scroll->NormalizedPosition();
    if (std::fabs(target - now.x) > kSamePosition) {
        platform::Tween& tween =
            visuals::ScrollViewTweens::TweenNormalizedPosition(*scroll, platform::Vector2(target, now.y), duration);
        if (done) tween.OnComplete(std::move(done));
        tween_ = &tween;
    } else if (done) {
        done();
    }
}

void CategoryUIController::ChangeStateHandler(const std::string& category, bool on) {
    // The tab that goes off is ignored; the one that goes on does the selecting.
    if (on) SelectCategory(category);
}

void CategoryUIController::OnBeganDrag(platform::PointerEventData&, pointer::BeginDragRelay&) {
    // The player takes over: the tween is paused so that it does not pull against the drag, and
    // Update follows the position until SelectCategory turns tracking off.
    tracking_ = true;
    if (platform::Tween* running = tween_.Get()) running->Pause();
    tween_.Reset();
}

float CategoryUIController::CanvasScale() const {
    const platform::Canvas* canvas = canvas_.Get();
    const float scale = canvas ? canvas->GetGameObject().GetTransform().LocalScale().x : 1.0f;
    // TrackCurrentSection divides by this, so a scale of 0 counts as 1.
    return scale != 0 ? scale : 1.0f;
}

void CategoryUIController::Update() {
    if (tracking_ && built_) TrackCurrentSection();
}

// Finds the section the strip now shows and lights its tab silently, so that no scroll starts.
// Positions are divided by the canvas scale to make them comparable with rectangle widths.
void CategoryUIController::TrackCurrentSection() {
    platform::ScrollRect* scroll = scrollView.Get();
    platform::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    const platform::RectTransform* viewport = scroll ? scroll->viewport.Get() : nullptr;
    if (scroll && !viewport) viewport = scroll->GetComponent<platform::RectTransform>();
    if (!content || !viewport) return;
    const float s = CanvasScale();
    const float viewWidth = viewport->rect().width;
    const float left = viewport->rect().x + viewport->GetGameObject().GetTransform().Position().x / s;
    // LayoutSections keeps empty sections out of the content, so they do not count here and the
    // last child can be the last section shown.
    const int lastChild = content->GetGameObject().GetTransform().ChildCount() - 1;
    CategoryViewData* current = nullptr;
    for (CategoryViewData& data : categories_) {
        CategoryElement* tab = data.tab.Get();
        CategoryLayoutElement* section = data.section.Get();
        platform::RectTransform* root = section ? section->Root() : nullptr;
        if (data.slots.empty() || !root) {
            if (tab) tab->SetIsOnWithoutNotify(false);
            continue;
        }
        const float x = root->GetGameObject().GetTransform().Position().x / s;
        const float width = root->rect().width;
        const int index = root->GetGameObject().GetTransform().GetSiblingIndex();
        // The centre alone can miss a narrow section at either end. In a viewport 1000 wide the
        // centre is at 500, so a first section from 0 to 400 is not under it; having its left side
        // within 200 of the viewport's counts instead.
        const bool atStart = index == 0 && std::fabs(x - left) < width / 2;
        const bool atEnd = index == lastChild && std::fabs(x + width - (left + viewWidth)) < width / 2;
        const float centre = left + viewWidth / 2;
        if (atStart || atEnd) {
            // An end section overrides an earlier pick, whose tab was not turned off in its own
            // turn.
            if (current && current != &data)
                if (CategoryElement* previous = current->tab.Get()) previous->SetIsOnWithoutNotify(false);
            current = &data;
        } else if (!current && centre > x && centre < x + width) {
            current = &data;
        } else if (tab) {
            tab->SetIsOnWithoutNotify(false);
        }
    }
    // With no pick the tabs are all off, and the purchase controller is not told of a change.
    if (!current) return;
    if (CategoryElement* tab = current->tab.Get()) tab->SetIsOnWithoutNotify(true);
    if (PurchaseController* purchases = GetController()) purchases->SelectCategory(current->name, true);
}

}  // namespace game::shop
