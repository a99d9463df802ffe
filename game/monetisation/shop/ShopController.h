#pragma once
// The one way in for the rest of the game to open the shop. The shop window is
// not built yet, so the controller records every open request (the newest
// last) for the tests and the log; it is also the gold shop the coin counter
// opens (IGoldShop), set on the game manager's currencies while it lives, and
// the shop the world map opens when gold or fuel is short (IShopOpener).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "game/core/manager/ProgressViews.h"
#include "game/map/travel/IShopOpener.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ShopController : public framework::ModellessSceneController, public IGoldShop, public IShopOpener {
    HF_TYPE_BODY(ShopController)
public:
    static ShopController* Instance();

    void Initialize() override;
    void OnDestroy() override;

    void OpenShopAtCategory(const std::string& category) override;
    void OpenShopAtLot(std::int32_t lotId);
    // IGoldShop: the coin counter's shop button.
    void OpenShop(std::int32_t offerId) override { OpenShopAtLot(offerId); }

    // "category <name>" or "lot <id>", oldest first.
    const std::vector<std::string>& OpenRequests() const { return opened_; }

private:
    void Record(std::string request);
    std::vector<std::string> opened_;
};
HF_TYPE(ShopController, "Scripts.Shop.Controller.ShopController", HF_BASES(framework::ModellessSceneController),
        .module = "Game")

} // namespace game
