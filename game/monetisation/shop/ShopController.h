#pragma once
// The one way in for the rest of the game to open and close the shop. Each
// open call goes to the bound shop window, when one is bound, and then, bound
// or not, tells the bus the "store" window opened (analytics hears it); a
// close of the window tells the bus "store" was closed. The player brought
// back after a death closes the shop.
//
// The controller is also the gold shop the coin counter opens (IGoldShop, set
// on the game manager's currencies while it lives) and the shop the world map
// opens when gold or fuel is short (IShopOpener).
//
// The window is held weakly: one destroyed while bound is treated as unbound.
// Binding a second window takes the close handler off the first, and removing
// a window that is not the bound one changes nothing.

#include <cstdint>
#include <string>

#include "framework/controllers/ModellessController.h"
#include "game/core/manager/ProgressViews.h"
#include "game/map/travel/IShopOpener.h"
#include "game/monetisation/shop/IShopView.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class PlayerDeathController;

class ShopController : public framework::ModellessSceneController, public IGoldShop, public IShopOpener {
    HF_TYPE_BODY(ShopController)
public:
    static constexpr const char* kTag = "[ShopController]";
    static constexpr const char* kWindowId = "store";

    // The initialised controller; tests and callers may set another.
    static ShopController* Instance();
    static void SetInstance(ShopController* controller);

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;
    void OnDestroy() override;

    void OpenShop();
    void OpenShopAtLot(std::int32_t lotId);
    void OpenLotWithShop(std::int32_t lotId);
    void OpenLot(std::int32_t lotId);
    void OpenShopAtCategory(const std::string& category) override;
    void OpenShopAndSelectLot(std::int32_t lotId);
    // IGoldShop: the coin counter's shop button opens the shop at that lot.
    void OpenShop(std::int32_t offerId) override { OpenShopAtLot(offerId); }
    void CloseShop();
    // The window's answer; false without a window.
    bool CanOpenLot(std::int32_t lotId);

    // view must also be a platform::Object (a scene component); else it is
    // refused with an error.
    void SetView(IShopView& view);
    void RemoveView(IShopView& view);
    // The bound window while it lives.
    IShopView* View() const { return viewObject_ ? view_ : nullptr; }

private:
    void PublishOpened();
    void OnShopClosed();
    void OnRespawned();
    PlayerDeathController* DeathController() const;
    void ListenToDeath();

    IShopView* view_ = nullptr;
    platform::WeakRef<platform::Object> viewObject_;
    platform::WeakRef<PlayerDeathController> death_;
    bool listeningToDeath_ = false;
    bool subscribed_ = false;
};
HF_TYPE(ShopController, "Scripts.Shop.Controller.ShopController", HF_BASES(framework::ModellessSceneController),
        .module = "Game")

} // namespace game
