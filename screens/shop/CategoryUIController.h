#pragma once
// The shop's strip of category sections and the row of tabs above it. Each
// category of the strip's list gets a section (where its lot cells sit) and a
// tab; a category without cells has its tab hidden and its section taken out
// of the strip, so the later sections move up. A tab switched on by the
// player scrolls the strip to its section; while the player drags (and until
// a tab or lot is chosen) the highlighted tab follows the scroll position.
//
// A shop tab named on the game's bus (ShopTabEvent) is switched to as the
// player's tap would; the shop's own tabs announce themselves there when the
// player switches one on, and are not selected twice.
//
// A list name without a category row or without category assets is left out
// with an error, and an empty strip selects nothing (logged), rather than
// failing later when a cell of it is added or it is selected. A content no
// wider than the viewport scrolls to 0.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIContainer.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/shop/CategoryAssetsCollection.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/pointer/PointerRelays.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/RectTransform.h"
#include "ui/utility/IndexAllocator.h"


namespace framework {
class EventManager;
}
namespace game {
struct ShopTabEvent;
}

namespace game::shop {

class CategoryElement;
class CategoryLayoutElement;

class CategoryUIController : public framework::UIPanel, public framework::IControllerHandler<PurchaseController> {
    HF_TYPE_BODY(CategoryUIController)
public:
    static constexpr const char* kTag = "[CategoryUIController]";
    static constexpr const char* kAssetsResource = "Shop/CategoryAssetsCollection";
    // Positions closer than this count as the same.
    static constexpr float kSamePosition = 0.0001f;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIPanel::ListControllerHandlers(list);
        list.Add<PurchaseController>(*this);
    }

    // The shipped collection when not set.
    const CategoryAssetsCollection* assets = nullptr;
    platform::WeakRef<platform::ScrollRect> scrollView;
    platform::WeakRef<platform::RectTransform> tabParent;
    platform::WeakRef<platform::ToggleGroup> toggleGroup;
    // Strip units per second.
    float scrollSpeed = 4000;
    // The categories this strip shows, by name.
    std::vector<std::string> categoryNames;

    // A name of the list that has its section and tab.
    bool Shows(const std::string& category) const;
    // The cell's slot, or -1 for a category the strip does not show.
    int AddLot(framework::UIContainer& cell, int priority, const std::string& category);
    // The cell of the slot (or none); the slot is free again.
    framework::UIContainer* RemoveLot(int slot, const std::string& category);
    void ScrollToSlot(int slot, std::function<void()> done = {});
    void SelectCategory(const std::string& category, std::function<void()> done = {});
    // The category of the smallest order, the first listed among equals.
    void SelectFirstCategory();
    // A tab's toggle: switched on, its category is selected.
    void ChangeStateHandler(const std::string& category, bool on);

    // What the window and tests read.
    bool Tracking() const { return tracking_; }
    platform::Tween* ScrollTween() const { return tween_.Get(); }
    CategoryElement* TabOf(const std::string& category) const;
    CategoryLayoutElement* SectionOf(const std::string& category) const;
    std::size_t CellCount(const std::string& category) const;
    // The category whose tab is on, or empty.
    std::string HighlightedCategory() const;
    // Follows the scroll position once (also done every frame while tracking).
    void TrackCurrentSection();

    void Update() override;

protected:
    void Inject() override;
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    struct CategoryViewData {
        std::string name;
        platform::WeakRef<CategoryLayoutElement> section;
        platform::WeakRef<CategoryElement> tab;
        CategoryConfig config;
        std::set<int> slots;
    };
    struct LotViewData {
        std::string category;
        int priority = 0;
        platform::WeakRef<framework::UIContainer> cell;
    };

    void Build();
    CategoryViewData* Find(const std::string& category);
    const CategoryViewData* Find(const std::string& category) const;
    const CategoryAssetsCollection* Assets() const;
    void LayoutSections();
    void ShowTab(CategoryViewData& data);
    void RebuildContent();
    void RebuildTabs();
    void ScrollTo(float x, std::function<void()> done);
    void OnBeganDrag(platform::PointerEventData& eventData, pointer::BeginDragRelay& relay);
    void OnShopTab(const ShopTabEvent& event);
    void StopHearingTabs();
    float CanvasScale() const;

    std::vector<CategoryViewData> categories_;  // in list order
    std::map<int, LotViewData> placements_;
    utility::IndexAllocator slotAllocator_;
    platform::WeakRef<platform::Tween> tween_;
    platform::WeakRef<pointer::BeginDragRelay> relay_;
    platform::Connection drag_;
    // The game bus heard for named tabs while subscribed.
    platform::WeakRef<framework::EventManager> tabBus_;
    std::vector<platform::Connection> tabToggles_;
    platform::WeakRef<platform::Canvas> canvas_;
    bool tracking_ = true;
    bool built_ = false;
};
HF_TYPE(CategoryUIController, "Scripts.Shop.View.CategoryUIController", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(CategoryUIController, framework::UIPanel, assets, scrollView, tabParent, toggleGroup, scrollSpeed,
                  categoryNames)

}  // namespace game::shop
