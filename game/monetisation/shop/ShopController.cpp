#include "game/monetisation/shop/ShopController.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace game {

ShopController* ShopController::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<ShopController>() : nullptr;
}

void ShopController::Initialize() {
    framework::ModellessSceneController::Initialize();
    platform::Engine::Current().SetInstance<ShopController>(this);
    if (GameManager* manager = GameManager::Instance()) manager->Currency().SetGoldShop(this);
}

void ShopController::OnDestroy() {
    if (GameManager* manager = GameManager::Instance())
        if (manager->Currency().GoldShop() == this) manager->Currency().SetGoldShop(nullptr);
    if (Instance() == this) platform::Engine::Current().SetInstance<ShopController>(nullptr);
}

void ShopController::OpenShopAtCategory(const std::string& category) { Record("category " + category); }

void ShopController::OpenShopAtLot(std::int32_t lotId) { Record("lot " + std::to_string(lotId)); }

void ShopController::Record(std::string request) {
    platform::Log::Info("[Shop] Open the shop at " + request);
    opened_.push_back(std::move(request));
}

} // namespace game
