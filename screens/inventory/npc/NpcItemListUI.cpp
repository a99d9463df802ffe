/*
 * Draws an exchange with an NPC as one of three states, offer, countdown or empty, and passes the
 * player's press and the window's hiding back to whoever opened it. Open stores the opener and
 * shows the window; PressExchange and OnWindowHidden then call it, as long as its owner is alive.
 * Rows come from two pools made in Awake, and each new offer clears the old rows first. The hide
 * hook is added once, on first use of the window, and Release undoes it together with the service
 * entry.
 */
#include "screens/inventory/npc/NpcItemListUI.h"

#include <string>

#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/inventory/dialogs/NoticeUI.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

using windows::UIWindow;

namespace {

constexpr int kRequiredPoolSize = 4;
constexpr int kResultPoolSize = 1;

void SetActive(const platform::WeakRef<platform::GameObject>& object, bool on) {
    if (platform::GameObject* target = object.Get()) target->SetActive(on);
}

void SetInteractable(const platform::WeakRef<platform::Button>& button, bool on) {
    if (platform::Button* target = button.Get()) target->interactable = on;
}

// Null when there is no item controller or it finds no such item; Paint passes that on to the row
// as it is.
const IItemBase* Definition(std::uint32_t itemId) {
    ItemController* items = ItemController::Controller();
    return items ? items->TryGetItemConfig(itemId) : nullptr;
}

// The row's icon and item, then its own amount text in the given colour.
void Paint(ItemCollectionSlotUI& row, const ItemAmount& amount, const std::string& text, const platform::Color& colour,
           const platform::Color& iconColour) {
    // Repaint goes first, so the text and colours set after it are the ones that stay.
    row.Repaint(Definition(amount.ItemId()), amount.Amount());
    if (platform::Image* image = row.icon.Get()) image->color = iconColour;
    if (platform::Text* label = row.amountText.Get()) {
        label->SetText(text);
        label->color = colour;
        ItemCollectionSlotUI::SetActive(label, true);
    }
}

}  // namespace

NpcItemListUI::NpcItemListUI() = default;

NpcItemListUI::~NpcItemListUI() { Release(); }

void NpcItemListUI::Awake() {
    // A missing template leaves its pool null, and TakeRow then yields no rows instead of failing.
    if (ItemCollectionSlotUI* base = requiredTemplate.Get())
        requiredPool_ = std::make_unique<general::ComponentPool<ItemCollectionSlotUI>>(*base, kRequiredPoolSize);
    if (ItemCollectionSlotUI* base = resultTemplate.Get())
        resultPool_ = std::make_unique<general::ComponentPool<ItemCollectionSlotUI>>(*base, kResultPoolSize);
    if (platform::Button* button = exchangeButton.Get()) button->onClick.AddListener({this, &NpcItemListUI::PressExchange});
    if (platform::Button* button = closeButton.Get()) button->onClick.AddListener({this, &NpcItemListUI::Close});
    // The first list keeps the service; a later one does not push it out.
    if (!INpcItemList::Current()) INpcItemList::Serve(this);
}

void NpcItemListUI::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor, so it must bear repeating: the second time the
// service no longer points here and the hook flag is off.
void NpcItemListUI::Release() {
    // The engine may already be gone at shutdown. The entry is cleared only if it is this list, so
    // another one in service is left alone.
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<INpcItemList>() == this) engine->SetInstance<INpcItemList>(nullptr);
    if (UIWindow* window = window_.Get(); window && hideHooked_) window->RemoveOnHide({this, &NpcItemListUI::OnWindowHidden});
    hideHooked_ = false;
    opener_ = nullptr;
    owner_.Reset();
}

// Finds the window on first need and hooks its hiding. The flag keeps later calls from adding the
// hook again, which would report one hide several times.
UIWindow* NpcItemListUI::Window() {
    if (!window_.Get()) window_ = GetGameObject().GetComponent<UIWindow>();
    UIWindow* window = window_.Get();
    if (window && !hideHooked_) {
        window->AddOnHide({this, &NpcItemListUI::OnWindowHidden});
        hideHooked_ = true;
    }
    return window;
}

void NpcItemListUI::Open(platform::Behaviour& owner, INpcExchange& opener) {
    // opener_ is a raw pointer and the weak owner_ vouches for it, so the opener must live at
    // least as long as the owner. Opening again while shown replaces the opener without telling
    // the earlier one.
    owner_ = &owner;
    opener_ = &opener;
    if (UIWindow* window = Window(); window && !window->IsVisible()) window->Show();
}

void NpcItemListUI::Close() {
    if (UIWindow* window = Window(); window && window->IsVisible()) window->Hide();
}

bool NpcItemListUI::IsShown() const {
    const UIWindow* window = window_.Get();
    // Looks the window up without storing or hooking it, so that asking changes nothing; the
    // const_cast is there just for the lookup.
    if (!window) window = const_cast<NpcItemListUI*>(this)->GetGameObject().GetComponent<UIWindow>();
    return window && window->IsVisible();
}

// The opener is forgotten once the window hides: a later press reaches nobody.
void NpcItemListUI::OnWindowHidden() {
    // The opener is copied and the fields cleared before the call, so ListHidden may open the list
    // again without its new opener being wiped.
    INpcExchange* opener = owner_.Get() ? opener_ : nullptr;
    owner_.Reset();
    opener_ = nullptr;
    if (opener) opener->ListHidden();
}

void NpcItemListUI::PressExchange() {
    // A press counts only while the window shows and the owner lives; the owner test must come
    // before opener_ is used.
    if (!IsShown() || !owner_.Get() || !opener_) return;
    opener_->Exchange();
}

void NpcItemListUI::PlaceNotices() {
    if (NoticeUI* notices = NoticeUI::instance()) notices->SetAnchoredPosition(platform::Vector2(0.0f, kNoticeLift));
}

void NpcItemListUI::SetIcon(const platform::Sprite* sprite) {
    // The image wants a non-const sprite, and the sprite itself is not changed here. A null one
    // leaves the image without a picture.
    if (platform::Image* image = icon.Get()) image->sprite = const_cast<platform::Sprite*>(sprite);
}

void NpcItemListUI::ClearRows() {
    // Rows go back through their pools before the weak lists are emptied, so Active does not
    // report rows of an earlier offer.
    if (requiredPool_) requiredPool_->DestroyAll();
    if (resultPool_) resultPool_->DestroyAll();
    requiredRows_.clear();
    resultRows_.clear();
}

ItemCollectionSlotUI* NpcItemListUI::TakeRow(general::ComponentPool<ItemCollectionSlotUI>* pool,
                                             std::vector<platform::WeakRef<ItemCollectionSlotUI>>& shown,
                                             platform::RectTransform* parent) {
    ItemCollectionSlotUI* row = pool ? pool->Get() : nullptr;
    if (!row) return nullptr;
    platform::Transform& transform = row->GetGameObject().GetTransform();
    // A pooled row may still carry an earlier placement, so position, rotation and scale are all
    // reset under the new parent.
    transform.SetParent(parent ? &parent->GetGameObject().GetTransform() : nullptr, false);
    transform.SetLocalPosition(platform::Vector3::Zero());
    transform.SetLocalRotation(platform::Quaternion::Identity());
    transform.SetLocalScale(platform::Vector3::One());
    shown.emplace_back(row);
    return row;
}

void NpcItemListUI::ShowOffer(const BlueprintEntity& blueprint, bool canTrade, std::optional<std::int64_t> timeEnd) {
    SetActive(countdownPanel, false);
    SetActive(offerPanel, true);
    ClearRows();
    // Without an end time the label is not touched and keeps its last text.
    if (timeEnd)
        if (hud::TimerText* label = offerEndLabel.Get()) label->Set(platform::TimeSpan(*timeEnd));
    const InventoryManager* inventory = InventoryManager::Current();
    for (const ItemAmount& row : blueprint.RequiredItems.Items) {
        ItemCollectionSlotUI* view = TakeRow(requiredPool_.get(), requiredRows_, requiredContainer.Get());
        // Once the pool gives no row the remaining items are left out; the offer itself still
        // shows.
        if (!view) break;
        // With no inventory the player counts as having 0. Holding 3 of 5 paints "3/5" in
        // lackingColor, holding 5 paints "5/5" in enoughColor.
        const std::uint32_t have = inventory ? inventory->GetItemCount(row.ItemId(), false) : 0;
        Paint(*view, row, std::to_string(have) + "/" + std::to_string(row.Amount()),
              have >= row.Amount() ? enoughColor : lackingColor, enoughColor);
    }
    for (const ItemAmount& row : blueprint.ResultItems.Items) {
        ItemCollectionSlotUI* view = TakeRow(resultPool_.get(), resultRows_, resultContainer.Get());
        if (!view) break;
        // Both sides show the full amount, so a result of 2 reads "2/2" either way, and the colour
        // alone tells whether the trade can be made.
        Paint(*view, row, std::to_string(row.Amount()) + "/" + std::to_string(row.Amount()),
              canTrade ? enoughColor : lackingColor, enoughColor);
    }
    SetInteractable(exchangeButton, canTrade);
}

void NpcItemListUI::ShowCountdown(std::int64_t ticks) {
    SetActive(countdownPanel, true);
    // The offer's rows are only hidden with their panel; the next ShowOffer or ShowEmpty clears
    // them.
    SetActive(offerPanel, false);
    SetInteractable(exchangeButton, false);
    // A time already past counts as zero: -50 ticks are shown as 0.
    if (hud::TimerText* label = countdownLabel.Get()) label->Set(platform::TimeSpan(ticks > 0 ? ticks : 0));
}

void NpcItemListUI::ShowEmpty() {
    SetActive(countdownPanel, false);
    SetActive(offerPanel, false);
    ClearRows();
    SetInteractable(exchangeButton, false);
}

std::vector<ItemCollectionSlotUI*> NpcItemListUI::Active(const std::vector<platform::WeakRef<ItemCollectionSlotUI>>& rows) {
    std::vector<ItemCollectionSlotUI*> live;
    // Rows destroyed since they were taken are skipped, so the result can be shorter than the
    // list.
    for (const auto& row : rows)
        if (ItemCollectionSlotUI* view = row.Get()) live.push_back(view);
    return live;
}

}  // namespace game::inventory
