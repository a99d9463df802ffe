// The game manager's parts from the features above the core, served by the
// composition root.
#include "game/core/manager/GameManagerFeatures.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/models/ModelManager.h"
#include "game/building/BuildingItemsModel.h"
#include "game/player/AmmunitionCatalog.h"
#include "game/crafting/RewardProvider.h"
#include "game/crafting/effects/CraftingEffectController.h"
#include "game/items/IPlayerBalance.h"
#include "game/items/PlayerCurrencyBalance.h"
#include "game/locations/root/HomeEnemiesWatch.h"
#include "game/loot/mail/MailController.h"
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"
#include "game/player/store/SingleInstanceMarker.h"

namespace game::features {
namespace {

// Current for the inventory while it lives.
class CurrencyBalancePart final : public IGameManagerPart {
public:
    // The body runs once balance_ is built, then publishes that member's address, so the part must
    // stay where it was made. ConnectCurrencyBalance builds it in place on the heap for this
    // reason.
    explicit CurrencyBalancePart(GameManagerCurrencyController& currency) : balance_(currency) {
        IPlayerBalance::SetCurrent(&balance_);
    }
    ~CurrencyBalancePart() override {
        // A part takes back only its own registration. If part B is made while part A still lives,
        // Current() points into B, and the end of A leaves it there.
        if (IPlayerBalance::Current() == &balance_) IPlayerBalance::SetCurrent(nullptr);
    }

private:
    PlayerCurrencyBalance balance_;
};

} // namespace

BuildingItemsPart MakeBuildingItems(GameManager& manager, framework::EventManager* bus) {
    auto model = std::make_unique<BuildingItemsModel>(&manager, bus);
    // The raw pointer is read before the move, since model is empty once ownership has gone into
    // the result. It stays usable only as long as the returned owner keeps the model.
    BuildingItemsModel* raw = model.get();
    return {std::move(model), raw};
}

void CreateGameTables(framework::ModelManager& models) {
    models.GetOrCreate<RewardProvider>();
    models.GetOrCreate<AmmunitionCatalog>();
    models.GetOrCreate<ItemRarityBalanceModel>();
}

// With no controller the result is value-initialised; otherwise the first one in the list fills
// both fields and later ones are ignored.
MailPart FindMail(framework::ControllersManager& controllers) {
    const auto found = controllers.GetAll<MailController>();
    if (found.empty()) return {};
    return {found.front(), found.front()};
}

// The balance stays current only while the caller holds the returned part; dropping it runs the
// destructor's check.
std::unique_ptr<IGameManagerPart> ConnectCurrencyBalance(GameManagerCurrencyController& currency) {
    return std::make_unique<CurrencyBalancePart>(currency);
}

std::unique_ptr<IHomeEnemiesWatch> MakeHomeEnemiesWatch() { return std::make_unique<HomeEnemiesWatch>(); }

void CreateCraftingEffects() { CraftingEffectController::Create(); }

bool SingleInstanceMarkerExists() { return SingleInstanceMarker::Instance() != nullptr; }

ILegacyOfferQuestions* LegacyOfferQuestions() { return LegacyOffersManager::Instance(); }

} // namespace game::features
