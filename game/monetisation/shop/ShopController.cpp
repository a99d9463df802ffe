/*
 * Passes the game's open and close calls to the bound shop window and reports both on the event
 * bus. SetView binds the window and hooks OnShopClosed to it, and the open methods share
 * PublishOpened once the window has been called. Listening for the player's revival needs both
 * Subscribe and a death controller that can be found, so Subscribe and Initialize each try it
 * through ListenToDeath. Initialize also makes the controller the shared instance and the gold
 * shop, and OnDestroy takes both back.
 */
#include "game/monetisation/shop/ShopController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/player/death/PlayerDeathController.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "ui/windows/WindowEvents.h"

namespace game {

// The instance is kept by the current engine, not in a static, so without an engine there is none
// to return.
ShopController* ShopController::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<ShopController>() : nullptr;
}

void ShopController::SetInstance(ShopController* controller) {
    if (auto* engine = platform::Engine::CurrentOrNull()) engine->SetInstance<ShopController>(controller);
}

void ShopController::Inject() {
    framework::ModellessSceneController::Inject();
    // A failed lookup or cast leaves death_ empty, and DeathController then falls back to the
    // shared instance.
    if (framework::ControllersManager* controllers = GetControllersManager())
        death_ = dynamic_cast<PlayerDeathController*>(controllers->Find(platform::TypeOf<PlayerDeathController>()));
}

PlayerDeathController* ShopController::DeathController() const {
    if (PlayerDeathController* death = death_.Get()) return death;
    return PlayerDeathController::Instance();
}

void ShopController::Subscribe() {
    framework::ModellessSceneController::Subscribe();
    subscribed_ = true;
    ListenToDeath();
}

// The death controller may start after this one: asked again at initialisation.
void ShopController::ListenToDeath() {
    // Subscribe and Initialize both come here: the first flag keeps the handler from being added
    // twice, the second keeps Initialize from adding it while unsubscribed.
    if (listeningToDeath_ || !subscribed_) return;
    if (PlayerDeathController* death = DeathController()) {
        // Remembers which controller got the handler, so that Unsubscribe removes it from that
        // same one.
        death_ = death;
        death->AddRevived({this, &ShopController::OnRespawned});
        listeningToDeath_ = true;
    }
}

void ShopController::Unsubscribe() {
    if (PlayerDeathController* death = death_.Get(); death && listeningToDeath_)
        death->RemoveRevived({this, &ShopController::OnRespawned});
    // Cleared even when the death controller is already gone, so that a later Subscribe can attach
    // to a new one.
    listeningToDeath_ = false;
    subscribed_ = false;
    framework::ModellessSceneController::Unsubscribe();
}

void ShopController::Initialize() {
    framework::ModellessSceneController::Initialize();
    SetInstance(this);
    ListenToDeath();
    if (GameManager* manager = GameManager::Instance()) manager->Currency().SetGoldShop(this);
}

void ShopController::OnDestroy() {
    // The window may outlive this controller, and its close handler points here.
    if (IShopView* view = View()) view->RemoveOnClose({this, &ShopController::OnShopClosed});
    // Another shop may have taken the place since Initialize, so only this controller's own entry
    // is cleared; the shared instance below follows the same rule.
    if (GameManager* manager = GameManager::Instance())
        if (manager->Currency().GoldShop() == this) manager->Currency().SetGoldShop(nullptr);
    if (Instance() == this) SetInstance(nullptr);
}

void ShopController::PublishOpened() {
    platform::Log::Info(std::string(kTag) + " window opened \"" + kWindowId + "\"", this);
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(WindowOpenedEvent(kWindowId));
}

void ShopController::OpenShop() {
    if (IShopView* view = View()) view->OpenShop();
    PublishOpened();
}

void ShopController::OpenShopAtLot(std::int32_t lotId) {
    if (IShopView* view = View()) view->OpenShop(lotId);
    PublishOpened();
}

void ShopController::OpenLotWithShop(std::int32_t lotId) {
    if (IShopView* view = View()) view->OpenLotWithShop(lotId);
    PublishOpened();
}

void ShopController::OpenLot(std::int32_t lotId) {
    if (IShopView* view = View()) view->OpenLot(lotId);
    PublishOpened();
}

void ShopController::OpenShopAtCategory(const std::string& category) {
    if (IShopView* view = View()) view->OpenShop(category);
    PublishOpened();
}

void ShopController::OpenShopAndSelectLot(std::int32_t lotId) {
    if (IShopView* view = View()) view->OpenShopAndSelectLot(lotId);
    PublishOpened();
}

// Publishes nothing itself: the closed event comes from OnShopClosed, when the window reports its
// close.
void ShopController::CloseShop() {
    if (IShopView* view = View()) view->CloseShop();
}

bool ShopController::CanOpenLot(std::int32_t lotId) {
    IShopView* view = View();
    return view && view->CanOpenLot(lotId);
}

void ShopController::SetView(IShopView& view) {
    auto* object = dynamic_cast<platform::Object*>(&view);
    if (!object) {
        platform::Log::Error(std::string(kTag) + " a shop window must be a scene object; not bound", this);
        return;
    }
    // The old window's close must no longer count as the shop's.
    if (IShopView* old = View()) old->RemoveOnClose({this, &ShopController::OnShopClosed});
    // view_ is a plain pointer that View() gives out only while viewObject_ is alive, so the two
    // must be set and cleared together.
    view_ = &view;
    viewObject_ = object;
    // If the same window is bound again, its handler was taken off just above, so one close is
    // still reported once.
    view.AddOnClose({this, &ShopController::OnShopClosed});
}

void ShopController::RemoveView(IShopView& view) {
    if (View() != &view) return;
    view.RemoveOnClose({this, &ShopController::OnShopClosed});
    view_ = nullptr;
    viewObject_.Reset();
}

void ShopController::OnShopClosed() {
    platform::Log::Info(std::string(kTag) + " window closed \"" + kWindowId + "\"", this);
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(WindowEvent(kWindowId, ""));
}

void ShopController::OnRespawned() { CloseShop(); }

} // namespace game
