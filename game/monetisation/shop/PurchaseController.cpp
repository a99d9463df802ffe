/*
 * Runs the shop's purchases and answers what a lot costs. Initialize collects the payment
 * behaviours and builds an entity for each configured lot; afterwards the model's change and
 * purchase signals are passed on through those entities. Purchase checks the lot, resolves the
 * option and hands both to the behaviour of the lot's currency, which reports back through
 * RecordPurchase once paid. GetPriceInfo combines the option row, the store and an active
 * promotion for the views. Limits and saved data stay in the model, while the entities are owned
 * here.
 */
#include "game/monetisation/shop/PurchaseController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "game/crafting/RewardProvider.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/monetisation/promo/PromotionController.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "services/time/TimeService.h"
#include "ui/utility/PriceRounding.h"

namespace game {
namespace {

// Null when the core, its model manager or the provider is missing, so callers must test the
// result.
const RewardProvider* Rewards() {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    framework::ModelManager* models = core ? core->GetModelManager() : nullptr;
    return models ? models->Get<RewardProvider>() : nullptr;
}

// Gives the name of the sprite, not the sprite; nullopt if the item controller, the item or its
// icon is missing.
std::optional<std::string> IconOf(const std::string& itemName) {
    ItemController* items = ItemController::Controller();
    const IItemBase* item = items ? items->GetItemConfigByName(itemName) : nullptr;
    const platform::Sprite* icon = item ? item->ItemIcon() : nullptr;
    if (!icon) return std::nullopt;
    return icon->Name();
}

} // namespace

PurchaseController::PurchaseController()
    : ownStore_(std::make_unique<BillingShopStore>()), store_(ownStore_.get()),
      clock_([] { return services::TimeService::UtcNow(); }) {}

PurchaseController::~PurchaseController() = default;

void PurchaseController::Inject() {
    framework::SceneController<PurchaseLotsModel>::Inject();
    if (!promotions_ && GetControllersManager()) promotions_ = GetControllersManager()->Get<PromotionController>();
}

// The lots are built before the model's signals are connected, so a signal finds its entity in
// lots_. A lot already built as the lock of another is simply returned by GetOrCreateLot.
void PurchaseController::Initialize() {
    framework::SceneController<PurchaseLotsModel>::Initialize();
    CollectBehaviours();
    CheckRewards();
    lots_.clear();
    for (const auto& [lotId, row] : GetModel()->Lots()) GetOrCreateLot(lotId);
    lotChanged_ = GetModel()->LotChanged.Connect([this](std::int32_t lotId) { OnLotChanged(lotId); });
    lotPurchased_ = GetModel()->LotPurchased.Connect([this](std::int32_t lotId) { OnLotPurchased(lotId); });
}

void PurchaseController::Unsubscribe() {
    lotChanged_.Disconnect();
    lotPurchased_.Disconnect();
    framework::SceneController<PurchaseLotsModel>::Unsubscribe();
}

// Tells the behaviours that their controller is gone. The interface pointer is used only behind
// the owner test, as in Behaviour.
void PurchaseController::OnDestroy() {
    for (auto& [currency, slot] : behaviours_)
        if (slot.owner) slot.behaviour->Attach(nullptr);
    behaviours_.clear();
}

// Maps each currency to the first behaviour found for it; a second one is logged and not attached.
// Clearing first keeps a repeated run from taking its own earlier entries for duplicates.
void PurchaseController::CollectBehaviours() {
    behaviours_.clear();
    for (IPurchaseBehaviour* behaviour : GetComponentsInChildren<IPurchaseBehaviour>(true)) {
        const CurrencyType currency = behaviour->GetCurrencyType();
        if (behaviours_.contains(currency)) {
            platform::Log::Error(std::string(PurchaseLotsModel::kTag) + " Two purchase behaviours pay in " +
                                 CurrencyName(currency) + "; the second is left out");
            continue;
        }
        // A behaviour that is no platform::Object gets a null owner from the cast, and Behaviour
        // then treats it as missing.
        behaviours_[currency] = BehaviourSlot{dynamic_cast<platform::Object*>(behaviour), behaviour};
        behaviour->Attach(this);
    }
}

// Only reports content errors and changes nothing, so a lot with an empty reward is still built.
// Free lots are exempt, and a gift id of 0 means no gift.
void PurchaseController::CheckRewards() const {
    // Without the reward tables (a shop on its own) there is nothing to check against.
    const RewardProvider* rewards = Rewards();
    if (!rewards) return;
    const std::string lotTable(platform::TypeOf<LotConfig>().fullName);
    const std::string optionTable(platform::TypeOf<PurchaseOptionConfig>().fullName);
    for (const auto& [lotId, row] : GetModel()->Lots()) {
        if (row.Currency != CurrencyType::Free && rewards->GetRewardItems(row.RewardId).empty())
            platform::Log::Error(std::string(PurchaseLotsModel::kTag) + " " + lotTable + " lot " + std::to_string(lotId) +
                                 ", RewardId: the reward " + std::to_string(row.RewardId) + " has no items");
    }
    for (const PurchaseOptionConfig& option : GetModel()->Options())
        if (option.GiftRewardId != 0 && rewards->GetRewardItems(option.GiftRewardId).empty())
            platform::Log::Error(std::string(PurchaseLotsModel::kTag) + " " + optionTable + " option " +
                                 std::to_string(option.Id) + ", GiftRewardId: the reward " +
                                 std::to_string(option.GiftRewardId) + " has no items");
}

IPurchaseBehaviour* PurchaseController::Behaviour(CurrencyType currency) const {
    const auto found = behaviours_.find(currency);
    return found != behaviours_.end() && found->second.owner ? found->second.behaviour : nullptr;
}

LotEntity* PurchaseController::GetLot(std::int32_t lotId) const {
    const auto found = lots_.find(lotId);
    return found == lots_.end() ? nullptr : found->second.get();
}

// Calls itself to build the locks before the lot, so the entity receives pointers to finished
// locks. They stay valid while lots_ grows, because it holds the entities through unique_ptr. Null
// means the model has no such lot.
LotEntity* PurchaseController::GetOrCreateLot(std::int32_t id) {
    if (LotEntity* existing = GetLot(id)) return existing;
    const LotConfig* row = GetModel()->FindLot(id);
    if (!row) return nullptr;
    // building_ holds the ids on the current call path. If lot 1 locks on 2 and 2 locks on 1,
    // building 1 starts 2, which finds 1 in the set and leaves that lock out: 2 ends without a
    // lock and 1 is locked by 2. A lot that locks on itself is caught the same way.
    building_.insert(id);
    std::vector<LotEntity*> locks;
    for (std::int32_t lockId : GetModel()->LockIds(id)) {
        if (building_.contains(lockId)) {
            platform::Log::Error(std::string(PurchaseLotsModel::kTag) + " " +
                                 std::string(platform::TypeOf<LotConfig>().fullName) + " lot " + std::to_string(id) +
                                 ", LockOnIDs: the lock on " + std::to_string(lockId) +
                                 " closes a circle of locks; it is left out");
            continue;
        }
        // An id without a row gives null and is dropped, so LockLots holds no null.
        if (LotEntity* lock = GetOrCreateLot(lockId)) locks.push_back(lock);
    }
    building_.erase(id);
    auto entity = std::make_unique<LotEntity>(*row, GetModel()->ShopItemDatas(), GetModel()->OptionIds(id),
                                              std::move(locks));
    LotEntity* created = entity.get();
    lots_[id] = std::move(entity);
    return created;
}

// A lot is available when the model allows its purchase and none of its locks is still available.
// With locks 1 and 2 it opens only after both have stopped being available. The recursion ends
// because GetOrCreateLot leaves out locks that would close a circle.
bool PurchaseController::IsAvailable(std::int32_t lotId) const {
    if (!GetModel()->CanPurchase(lotId)) return false;
    const LotEntity* lot = GetLot(lotId);
    if (!lot) return false;
    for (const LotEntity* lock : lot->LockLots())
        if (IsAvailable(lock->LotId())) return false;
    return true;
}

// Takes a lot id and an option id. Nothing is paid or recorded here: that is left to the
// behaviour, and a currency without one ends the call silently.
void PurchaseController::Purchase(std::int32_t item, std::int32_t variant) {
    // A purchase is dated for its limit and cooldown; before the trusted time has
    // answered it would be dated at the zero date, and its limit would reset at once.
    if (NowUtc() == platform::DateTime()) {
        platform::Log::Warning("[Shop] Lot " + std::to_string(item) +
                               " cannot be bought before the time service knows the time");
        return;
    }
    if (!GetModel()->CanPurchase(item)) return;
    LotEntity* lot = GetLot(item);
    if (!lot) return;
    const std::optional<InternalPurchaseOption> option = ResolveOption(*lot, variant);
    if (!option) {
        platform::Log::Error("Can't find purchase option config");
        return;
    }
    if (IPurchaseBehaviour* behaviour = Behaviour(lot->Config().Currency)) behaviour->Purchase(*lot, *option);
}

// Makes the record a behaviour pays with. Without an option id the lot must have exactly one
// option, since otherwise the choice would be open; an unknown id is logged and gives nullopt.
std::optional<InternalPurchaseOption> PurchaseController::ResolveOption(const LotEntity& lot,
                                                                        std::optional<std::int32_t> optionId) const {
    const LotConfig& config = lot.Config();
    if (!optionId) {
        if (lot.PurchaseOptionIds().size() != 1) return std::nullopt;
        const PurchaseOptionConfig& row = GetModel()->GetOption(lot.PurchaseOptionIds().front());
        InternalPurchaseOption option;
        option.BundleId = row.BundleId;
        option.LotId = config.LotId;
        option.RewardId = config.RewardId;
        option.Amount = row.Amount;
        option.HardPrice = row.HardPrice;
        return option;
    }
    const PurchaseOptionConfig* row = GetModel()->FindOption(*optionId);
    if (!row) {
        platform::Log::Exception(platform::KeyNotFoundError("The given key '" + std::to_string(*optionId) +
                                                            "' was not present in the dictionary."));
        return std::nullopt;
    }
    InternalPurchaseOption option{row->BundleId, config.LotId, config.RewardId, row->GiftRewardId, row->Amount,
                                  0.0f,          row->HardPrice, row->AdsPlacement};
    PromoConfig promo;
    if (promotions_ && promotions_->TryGetActivePromoConfig(config.LotId, promo)) {
        // The promotion sells another product; a coin price stays the option's.
        option.BundleId = promo.BundleId;
        option.Discount = promo.Discount;
    }
    return option;
}

// Returns -1 for Ads and Free, and 0 when the store has no product for the bundle, so the two
// cases stay distinct. Gold gives the row's coin price as it is; discountDiv matters only for real
// money.
float PurchaseController::GetPrice(const PurchaseOptionConfig& row, CurrencyType currency, float discountDiv) const {
    switch (currency) {
    case CurrencyType::Gold: return static_cast<float>(row.HardPrice);
    case CurrencyType::Ads:
    case CurrencyType::Free: return -1.0f;
    case CurrencyType::Real: break;
    }
    const std::optional<StoreProduct> product = store_->GetProduct(row.BundleId);
    if (!product) return 0.0f;
    const platform::Decimal price = product->Price;
    // The exact comparison works because GetPriceInfo passes the literal 1.0f when no division is
    // wanted; the store's price then skips the rounding.
    if (discountDiv == 1.0f) return static_cast<float>(price.ToDouble());
    try {
        return static_cast<float>(
            utility::PriceRounding::DiscountPrice(price, platform::Decimal::FromFloat(discountDiv)).ToDouble());
    } catch (const utility::RoundException& error) {
        // A price that cannot be divided or rounded is shown as the store gives it.
        platform::Log::Exception(platform::InvalidOperationError(platform::Format(
            "Cant round {0} for purchaseOptionConfig.Id == {1}", error.RoundValue.ToString(), row.Id)));
        return static_cast<float>(price.ToDouble());
    }
}

// The text is empty for Ads, for Free and for a product the store does not know.
std::string PurchaseController::CurrencyText(const PurchaseOptionConfig& row, CurrencyType currency) const {
    if (currency == CurrencyType::Gold) return kCoinSprite;
    if (currency == CurrencyType::Real) {
        const std::optional<StoreProduct> product = store_->GetProduct(row.BundleId);
        return product ? product->CurrencyCode : std::string();
    }
    return {};
}

std::optional<PurchaseOption> PurchaseController::GetPriceInfo(std::int32_t lotId) const {
    const LotEntity* lot = GetLot(lotId);
    return lot ? GetPriceInfo(*lot) : std::nullopt;
}

// The first option listed stands for the price of the lot; a lot without options has none.
std::optional<PurchaseOption> PurchaseController::GetPriceInfo(const LotEntity& lot) const {
    if (lot.PurchaseOptionIds().empty()) return std::nullopt;
    return GetPriceInfo(lot.Config(), lot.PurchaseOptionIds().front());
}

// Gathers what a view shows for one option. The order matters: the promotion replaces the product
// before Price and Currency are read, and the row is moved into the result last, after its amount
// and icon were used.
std::optional<PurchaseOption> PurchaseController::GetPriceInfo(const LotConfig& lot,
                                                               std::int32_t purchaseOptionConfigId) const {
    const PurchaseOptionConfig* found = GetModel()->FindOption(purchaseOptionConfigId);
    if (!found) return std::nullopt;
    // This is a copy because a promotion overwrites fields below, and the model's row must stay as
    // configured.
    PurchaseOptionConfig row = *found;
    PurchaseOption info;
    if (row.GiftRewardId != 0) {
        const RewardProvider* rewards = Rewards();
        // A gift without items shows no gift (the content check reports it).
        if (rewards && !rewards->GetRewardItems(row.GiftRewardId).empty()) {
            const RewardItem& first = rewards->GetRewardItems(row.GiftRewardId).front();
            info.GiftAmount = first.Count;
            info.GiftIcon = IconOf(first.ItemName);
        }
    }
    float divisor = 1.0f;
    // For a real-money option with a discount of 0.25 and no promotion, DiscountedPrice is the
    // store's own price and Price is worked out with the divisor 0.75.
    if (row.Discount != 0.0f) {
        info.Discount = row.Discount;
        info.DiscountedPrice = GetPrice(row, lot.Currency, 1.0f);
        divisor = 1.0f - row.Discount;
    }
    PromoConfig promo;
    if (promotions_ && promotions_->TryGetActivePromoConfig(lot.LotId, promo)) {
        row.BundleId = promo.BundleId;
        row.HardPrice = promo.HardPrice;
        info.Discount = promo.Discount;
        // Read again, because the earlier value belonged to the product just replaced.
        info.DiscountedPrice = GetPrice(row, lot.Currency, 1.0f);
    }
    info.Price = GetPrice(row, lot.Currency, divisor);
    info.Currency = CurrencyText(row, lot.Currency);
    info.Amount = row.Amount;
    info.Icon = row.Icon;
    info.Option = std::move(row);
    return info;
}

// With isCheckChange a repeated category publishes nothing and a new one is remembered. Without it
// the event goes out even for a repeat, and the remembered category is left alone.
void PurchaseController::SelectCategory(const std::string& category, bool isCheckChange) {
    if (isCheckChange) {
        if (category == lastCategory_) return;
        lastCategory_ = category;
    }
    if (GetEventManager()) GetEventManager()->Publish(TabSelectEvent(category));
}

void PurchaseController::SelectLot(std::int32_t lotId) {
    if (GetEventManager()) GetEventManager()->Publish(LotSelectEvent(lotId));
}

void PurchaseController::ResetLotLimit(std::int32_t lotId) { GetModel()->ResetLotLimit(lotId); }

// Dates the purchase with the same clock that Purchase tests before it starts.
void PurchaseController::RecordPurchase(std::int32_t lotId) { GetModel()->RegisterPurchase(lotId, NowUtc()); }

// Raising the change on one entity also reaches the lots it locks, since a LotEntity listens to
// its locks. An id without an entity is ignored.
void PurchaseController::OnLotChanged(std::int32_t lotId) {
    if (LotEntity* lot = GetLot(lotId)) lot->RaiseChanged();
}

void PurchaseController::OnLotPurchased(std::int32_t lotId) {
    if (LotEntity* lot = GetLot(lotId)) LotPurchased.Invoke(*lot);
}

} // namespace game
