/*
 * Awake ties the three buttons and the window's show event to the methods here, and Confirm
 * carries out the whole exchange in one call. Show, Hide and IsVisible go through the UIWindow on
 * the same object if there is one, and otherwise through the object's active state.
 */
#include "screens/inventory/windows/ResetPointsWindow.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/GameEventRecords.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

ResetPointsWindow::~ResetPointsWindow() = default;

void ResetPointsWindow::Awake() {
    // Hooked to the window rather than to the open button, so the price is written whichever way
    // the window gets shown.
    if (auto* window = GetComponent<windows::UIWindow>()) window->AddOnShow({this, &ResetPointsWindow::OnShown});
    if (platform::Button* b = confirmButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &ResetPointsWindow::Confirm));
    if (platform::Button* b = closeButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &ResetPointsWindow::Hide));
    if (platform::Button* b = openButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &ResetPointsWindow::Show));
}

void ResetPointsWindow::OnDestroy() {
    // The delegate names the same object and method as the one added in Awake, which is what
    // identifies the entry to remove.
    if (auto* window = GetComponent<windows::UIWindow>()) window->RemoveOnShow({this, &ResetPointsWindow::OnShown});
    // The open button may outlive the popup; it must not call into a destroyed one.
    if (platform::Button* b = openButton.Get())
        b->onClick.RemoveListener(platform::Delegate<void()>(this, &ResetPointsWindow::Show));
}

void ResetPointsWindow::OnShown() {
    if (platform::Text* text = priceText.Get()) text->SetText(std::to_string(kPrice));
}

void ResetPointsWindow::Show() {
    if (auto* window = GetComponent<windows::UIWindow>()) {
        window->Show();
    } else {
        GetGameObject().SetActive(true);
        // Without a window no show event is raised, so the price has to be filled in by hand.
        OnShown();
    }
}

void ResetPointsWindow::Hide() {
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Hide();
    else
        GetGameObject().SetActive(false);
}

bool ResetPointsWindow::IsVisible() const {
    if (const auto* window = GetComponent<windows::UIWindow>()) return window->IsVisible();
    // Also false when the object itself is active but a parent is not.
    return GetGameObject().ActiveInHierarchy();
}

void ResetPointsWindow::Confirm() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameManagerCurrencyController& currency = manager->Currency();
    // May be null when that window does not exist; both uses below check for it, and the exchange
    // works without it.
    BlueprintsWindow* blueprints = BlueprintsWindow::Instance();
    // The shortage branch leaves before anything is spent or cleared.
    if (!currency.HasGold(kPrice)) {
        if (ShopController* shop = ShopController::Instance()) shop->OpenShopAtCategory(kShopCategory);
        Hide();
        if (windows::UIWindow* window = blueprints ? blueprints->CraftingWindow() : nullptr) window->Hide();
        return;
    }
    currency.SpendGold(kPrice, kGoldSource);
    GameManagerCraftController& progress = manager->Blueprints();
    // A copy: clearing the points empties the map being read.
    const auto learned = progress.LearnedBlueprints();
    // Points go back one blueprint at a time: entries worth 3 and 4 points make two calls and
    // return 7. This must come before the clearing, or the spent points would be lost.
    for (const auto& [blueprint, points] : learned) currency.AddPoints(points);
    progress.ClearBlueprintPoints();
    platform::Log::Info("[ResetPointsWindow] " + std::to_string(learned.size()) + " blueprints' points returned", this);
    // Follows the clearing so that the list is redrawn from the emptied state.
    if (blueprints) blueprints->Refresh();
    Hide();
    // Published last, so listeners find the points returned and the blueprints already cleared.
    if (framework::EventManager* bus = manager->Bus()) bus->Publish(PointsResetEvent());
}

}  // namespace game::inventory
