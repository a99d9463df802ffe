/*
 * Enters the monetisation types into four registries: type info, saved data, balance rows and
 * engine components. The type info list is the widest; each type that the other three functions
 * name directly stands in it too. A new type therefore needs its header above, a line in the first
 * function and, by its role, a line in one of the others. Legacy store types and several groups of
 * balance rows are added by functions of their own, which are called from here.
 */
#include "game/monetisation/MonetisationTypes.h"

#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "framework/state/SavedDataType.h"
#include "game/monetisation/badges/NotificationController.h"
#include "game/monetisation/store/legacy/LegacyStoreTypes.h"
#include "game/monetisation/badges/NotificationModel.h"
#include "game/monetisation/badges/ShopNotificationController.h"
#include "game/monetisation/badges/ShopNotificationModel.h"
#include "game/monetisation/firstpurchase/FirstPurchaseRewardController.h"
#include "game/monetisation/firstpurchase/FirstPurchaseRewardModel.h"
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"
#include "game/monetisation/firstpurchase/PurchaseRewardModel.h"
#include "game/monetisation/premium/PremiumAccountController.h"
#include "game/monetisation/premium/PremiumShopButton.h"
#include "game/monetisation/premium/PremiumAccountModel.h"
#include "game/monetisation/premium/PremiumChangeStateViewController.h"
#include "game/monetisation/premium/PremiumChangeStateViewModel.h"
#include "game/monetisation/premium/PremiumAccountViewController.h"
#include "game/monetisation/premium/PremiumAccountViewModel.h"
#include "game/monetisation/compensation/CompensationController.h"
#include "game/monetisation/compensation/CompensationModel.h"
#include "game/crafting/CompensationRows.h"
#include "game/monetisation/compensation/CompensationView.h"
#include "game/monetisation/placements/AdDebugger.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "game/monetisation/offers/OfferRecords.h"
#include "game/monetisation/offers/OfferRows.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/OffersModel.h"
#include "game/monetisation/offers/purchase/OfferPriceRecord.h"
#include "game/monetisation/offers/purchase/OfferPurchaseController.h"
#include "game/monetisation/offers/purchase/OffersPurchaseModel.h"
#include "game/monetisation/placements/PlacementRewardController.h"
#include "game/monetisation/placements/PlacementAdsController.h"
#include "game/monetisation/placements/PlacementAssetCollection.h"
#include "game/monetisation/offers/placements/IOfferPlacement.h"
#include "game/monetisation/offers/placements/IconOfferPlacementController.h"
#include "game/monetisation/offers/placements/OfferActivationPresenter.h"
#include "game/monetisation/offers/placements/OffersViewCollection.h"
#include "game/monetisation/offers/placements/NewOffersCounter.h"
#include "game/monetisation/placements/PlacementModel.h"
#include "game/monetisation/placements/PlacementRows.h"
#include "game/monetisation/placements/PlacementRewardModel.h"
#include "game/monetisation/offers/payments/DaysNoPaymentsController.h"
#include "game/monetisation/offers/payments/DaysNoPaymentsModel.h"
#include "game/monetisation/promo/PromoModel.h"
#include "game/monetisation/promo/PromotionController.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/rewards/PriceController.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "game/monetisation/rewards/views/RewardActionButton.h"
#include "game/monetisation/rewards/views/RewardUIElement.h"
#include "game/monetisation/rewards/views/RewardItemView.h"
#include "game/monetisation/rewards/views/RewardListView.h"
#include "game/monetisation/rewards/views/RewardSlotsView.h"
#include "game/monetisation/rewards/views/AbstractRewardsUIElement.h"
#include "game/monetisation/rewards/views/SingleRewardView.h"
#include "game/monetisation/shop/AdsPurchaseBehaviour.h"
#include "game/monetisation/shop/CooldownController.h"
#include "game/monetisation/shop/HardValueBehaviour.h"
#include "game/monetisation/shop/HardValuePurchaseController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "game/monetisation/shop/RealBehaviour.h"
#include "game/monetisation/shop/ShopController.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "game/monetisation/shop/PurchaseRecord.h"
#include "game/monetisation/shop/CategoryAssetsCollection.h"
#include "game/monetisation/shop/PurchaseAssetsController.h"
#include "game/monetisation/shop/ui/AdditionalItemsUIController.h"
#include "game/monetisation/shop/ui/BaseLotUIElement.h"
#include "game/monetisation/shop/ui/LotUIElement.h"
#include "game/monetisation/shop/ui/PurchaseCallbackUIElement.h"
#include "game/monetisation/shop/ui/PurchaseUIElement.h"
#include "game/monetisation/shop/ui/PurchaseUIController.h"
#include "game/monetisation/shop/ui/LimitedUIElement.h"
#include "game/monetisation/shop/ui/LimitedUIController.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"
#include "game/monetisation/shop/ui/SpriteRewardUIElement.h"
#include "game/monetisation/shop/ui/UnpackLootboxRewardUIElement.h"
#include "game/monetisation/shop/ui/SelectPurchaseOptionUIController.h"
#include "game/monetisation/shop/ui/SelectUIElement.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/localization/Localize.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/runtime/TypeInfo.h"
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"
#include "game/monetisation/offers/HudHolder.h"

namespace game {

// Fills the registry it is given. The type is passed as a template argument alone, so each entry
// needs the full declaration from its header. Events and plain records end their way here, while
// saved records, balance rows, models, controllers and views may need a second entry further down.
void RegisterMonetisationTypes(platform::TypeRegistry& registry) {
    // Type info for the shop's config structs. It does not make them balance rows; the shop's rows
    // are added through RegisterShopBalanceTypes.
    registry.Register<LotConfig>();
    registry.Register<PurchaseOptionConfig>();
    registry.Register<CategoryConfig>();
    registry.Register<PromoBalance>();
    // A saved record, so it appears again in RegisterMonetisationDataTypes. The model
    // PurchaseLotsModel has its second entry among the components instead.
    registry.Register<LotsData>();
    // From here to AdsWatch the entries are values passed around, such as events and records. They
    // have no line in the other three functions.
    registry.Register<RewardEvent>();
    registry.Register<LootboxGrant>();
    registry.Register<AddPremiumEvent>();
    registry.Register<RewardSavedEvent>();
    registry.Register<HardValueRequestPurchaseEvent>();
    registry.Register<HardValueResultPurchaseEvent>();
    registry.Register<TabSelectEvent>();
    registry.Register<LotSelectEvent>();
    registry.Register<PurchaseRecord>();
    registry.Register<SuccessShopRewardEvent>();
    registry.Register<AdsCallback>();
    registry.Register<AdsWatch>();
    // The next 24 entries, up to SelectPurchaseOptionUIController, are also components and stand
    // in the same order in RegisterMonetisationComponents. Keeping the two runs alike makes a
    // forgotten line easy to spot.
    registry.Register<PurchaseLotsModel>();
    registry.Register<PromoModel>();
    registry.Register<PurchaseController>();
    registry.Register<CooldownController>();
    registry.Register<PromotionController>();
    registry.Register<RealBehaviour>();
    registry.Register<AdsPurchaseBehaviour>();
    registry.Register<HardValueBehaviour>();
    registry.Register<HardValuePurchaseController>();
    registry.Register<ShopController>();
    registry.Register<PurchaseAssetsController>();
    registry.Register<AdditionalItemsUIController>();
    registry.Register<BaseLotUIElement>();
    registry.Register<LotUIElement>();
    registry.Register<PurchaseCallbackUIElement>();
    registry.Register<PurchaseUIElement>();
    registry.Register<PurchaseUIController>();
    registry.Register<LimitedUIElement>();
    registry.Register<LimitedUIController>();
    registry.Register<RewardsUIElement>();
    registry.Register<SpriteRewardUIElement>();
    registry.Register<UnpackLootboxRewardUIElement>();
    registry.Register<SelectUIElement>();
    registry.Register<SelectPurchaseOptionUIController>();
    // Type info works as for the rest, but the component function enters this collection through
    // its own RegisterAssetType. PlacementAssetCollection and OffersViewCollection follow the same
    // pattern.
    registry.Register<CategoryAssetsCollection>();
    registry.Register<RewardsController>();
    registry.Register<AdDebugger>();
    registry.Register<PlacementRewardController>();
    registry.Register<PlacementAdsController>();
    registry.Register<PlacementModel>();
    registry.Register<PlacementAssetCollection>();
    // The three placement configs get type info here; balance rows for placements come from
    // RegisterPlacementBalanceTypes.
    registry.Register<AdsPlacementConfig>();
    registry.Register<PlacementButtonConfig>();
    registry.Register<PlacementConditionConfig>();
    // Not to be confused with PlacementModel above: this record belongs to the saved data, the
    // model to the components.
    registry.Register<PlacementModelData>();
    registry.Register<PlacementRewardUsedEvent>();
    registry.Register<PlacementRewardModel>();
    // The same split as before: the data goes on to the saved records and PlacementRewardModel to
    // the components.
    registry.Register<PlacementRewardData>();
    // Shows the usual three parts of a feature. The data has its second entry in the saved data,
    // the model and the controller have theirs among the components.
    registry.Register<DaysNoPaymentsData>();
    registry.Register<DaysNoPaymentsModel>();
    registry.Register<DaysNoPaymentsController>();
    registry.Register<OffersController>();
    registry.Register<OffersModel>();
    // The four config structs of the offers get type info here, apart from the balance rows that
    // RegisterOfferBalanceTypes adds.
    registry.Register<OffersConfig>();
    registry.Register<ConditionsConfig>();
    registry.Register<PlacementsConfig>();
    registry.Register<OfferGroupConfig>();
    // The saved record of this group; the request and the records after it have type info but no
    // line among the saved data.
    registry.Register<OffersData>();
    registry.Register<OfferPurchaseRequest>();
    registry.Register<OfferRewardClaimRecord>();
    registry.Register<OfferPlacementStateRecord>();
    registry.Register<OfferIdRecord>();
    registry.Register<OfferPriceRecord>();
    // A config between two kinds of neighbours: the price record before it needs nothing more,
    // while the model and controller after it are also components.
    registry.Register<OffersPurchaseConfig>();
    registry.Register<OffersPurchaseModel>();
    registry.Register<OfferPurchaseController>();
    // Has type info but no component entry. IconOfferPlacementController below has both.
    registry.Register<IOfferPlacement>();
    // The two placement events need type info alone, unlike OfferActivationPresenter after them,
    // which is a component as well.
    registry.Register<OfferPlacementRegisteredEvent>();
    registry.Register<OfferPlacementUnregisteredEvent>();
    registry.Register<OfferActivationPresenter>();
    // Hands the same registry on, so the legacy store keeps its own list. Its other half is
    // RegisterLegacyStoreComponents in the last function; dropping one call would leave the legacy
    // store half registered.
    legacystore::RegisterLegacyStoreTypes(registry);
    registry.Register<IconOfferPlacementController>();
    registry.Register<OffersViewCollection>();
    // The event has type info alone; the counter after it is also a component.
    registry.Register<NewOffersCountEvent>();
    registry.Register<NewOffersCounter>();
    // One feature in five parts. The data is listed again as a saved record, and the model,
    // controller and view are listed again as components.
    registry.Register<CompensationConfig>();
    registry.Register<CompensationData>();
    registry.Register<CompensationModel>();
    registry.Register<CompensationController>();
    registry.Register<CompensationView>();
    registry.Register<PriceController>();
    registry.Register<ItemsUIEventController>();
    // This type and AbstractRewardsUIElement below have no component entry, while the other reward
    // views of this run do. That is why the matching run among the components is two lines
    // shorter.
    registry.Register<RewardViewBase>();
    registry.Register<RewardItemView>();
    registry.Register<RewardActionButton>();
    registry.Register<AbstractRewardsUIElement>();
    registry.Register<RewardUIElement>();
    registry.Register<RewardListView>();
    registry.Register<RewardSlotsView>();
    registry.Register<SingleRewardView>();
    // The two badge records come ahead of their models and controllers here, and have their second
    // entry among the saved data.
    registry.Register<NotificationData>();
    registry.Register<ShopNotificationData>();
    registry.Register<NotificationModel>();
    registry.Register<NotificationController>();
    registry.Register<ShopNotificationModel>();
    registry.Register<ShopNotificationController>();
    // Premium touches each of the four lists: this record is saved, PremiumConfig is a balance
    // row, and the model and controller are components.
    registry.Register<PremiumAccountData>();
    registry.Register<PremiumConfig>();
    registry.Register<PremiumAccountModel>();
    registry.Register<PremiumAccountController>();
    registry.Register<PremiumShopButton>();
    // The second premium row, again entered both here and directly in
    // RegisterMonetisationBalanceTypes.
    registry.Register<PremiumDaysViewConfig>();
    registry.Register<PremiumChangeStateViewModel>();
    registry.Register<PremiumChangeStateViewController>();
    registry.Register<PremiumAccountViewModel>();
    registry.Register<PremiumAccountViewController>();
    // Two separate saved records, one for each of the two model and controller pairs that follow.
    // Each needs its own line among the saved data.
    registry.Register<PurchaseRewardData>();
    registry.Register<FirstPurchaseData>();
    registry.Register<PurchaseRewardModel>();
    registry.Register<PurchaseRewardController>();
    registry.Register<FirstPurchaseRewardModel>();
    registry.Register<FirstPurchaseRewardController>();
    // An event, so type info is its one entry.
    registry.Register<DoubleDailyRewardEvent>();
    // The last two are components too; there the legacy store's own components are registered
    // between them.
    registry.Register<LegacyOffersManager>();
    registry.Register<HudHolder>();
}

// Names the record structs, not the models that work with them. A new saved record has to be added
// here as well as to the type list, because type info alone does not put it into dataTypes.
void RegisterMonetisationDataTypes(framework::SavedDataTypes& dataTypes) {
    dataTypes.Add<LotsData>();
    dataTypes.Add<CompensationData>();
    dataTypes.Add<OffersData>();
    // The placements keep two records, this one and PlacementRewardData. Adding one does not cover
    // the other, as the entries are made by exact type.
    dataTypes.Add<PlacementModelData>();
    dataTypes.Add<PlacementRewardData>();
    dataTypes.Add<DaysNoPaymentsData>();
    // The general badges and the shop's badges are likewise entered as two records.
    dataTypes.Add<NotificationData>();
    dataTypes.Add<ShopNotificationData>();
    dataTypes.Add<PremiumAccountData>();
    // Entered apart from FirstPurchaseData, in the same order as in the type list.
    dataTypes.Add<PurchaseRewardData>();
    dataTypes.Add<FirstPurchaseData>();
}

// Gathers the module's balance rows. Shop, offers, offer purchases and placements add theirs
// through functions of their own, so a new row of those groups belongs there and not here.
void RegisterMonetisationBalanceTypes(framework::BalanceTypes& types) {
    RegisterShopBalanceTypes(types);
    RegisterOfferBalanceTypes(types);
    RegisterOfferPurchaseBalanceTypes(types);
    RegisterPlacementBalanceTypes(types);
    // The premium rows have no function of their own and are added directly; a further premium row
    // would go beside them.
    types.Add<PremiumConfig>();
    types.Add<PremiumDaysViewConfig>();
}

// Takes no argument, unlike the other three: the entries go through static calls into the registry
// shared by the whole program. Models are components here just as controllers and views are, while
// saved records, events and balance rows stay out.
void RegisterMonetisationComponents() {
    // Stands first here but among the premium types in the type list, so the two lists cannot be
    // compared line by line from the top.
    platform::ComponentRegistry::Register<PremiumShopButton>();
    // Start of the 24 shop entries that run parallel to the type list, ending with
    // SelectPurchaseOptionUIController.
    platform::ComponentRegistry::Register<PurchaseLotsModel>();
    platform::ComponentRegistry::Register<PromoModel>();
    platform::ComponentRegistry::Register<PurchaseController>();
    platform::ComponentRegistry::Register<CooldownController>();
    platform::ComponentRegistry::Register<PromotionController>();
    platform::ComponentRegistry::Register<RealBehaviour>();
    platform::ComponentRegistry::Register<AdsPurchaseBehaviour>();
    platform::ComponentRegistry::Register<HardValueBehaviour>();
    platform::ComponentRegistry::Register<HardValuePurchaseController>();
    platform::ComponentRegistry::Register<ShopController>();
    platform::ComponentRegistry::Register<PurchaseAssetsController>();
    platform::ComponentRegistry::Register<AdditionalItemsUIController>();
    platform::ComponentRegistry::Register<BaseLotUIElement>();
    platform::ComponentRegistry::Register<LotUIElement>();
    platform::ComponentRegistry::Register<PurchaseCallbackUIElement>();
    platform::ComponentRegistry::Register<PurchaseUIElement>();
    platform::ComponentRegistry::Register<PurchaseUIController>();
    platform::ComponentRegistry::Register<LimitedUIElement>();
    platform::ComponentRegistry::Register<LimitedUIController>();
    platform::ComponentRegistry::Register<RewardsUIElement>();
    platform::ComponentRegistry::Register<SpriteRewardUIElement>();
    platform::ComponentRegistry::Register<UnpackLootboxRewardUIElement>();
    platform::ComponentRegistry::Register<SelectUIElement>();
    platform::ComponentRegistry::Register<SelectPurchaseOptionUIController>();
    // The three collections register themselves as asset types instead of going through
    // ComponentRegistry. A new collection of this kind would join them here.
    CategoryAssetsCollection::RegisterAssetType();
    PlacementAssetCollection::RegisterAssetType();
    OffersViewCollection::RegisterAssetType();
    // Takes up the type list again after the asset collections, leaving out the configs, records
    // and events that stand in between there.
    platform::ComponentRegistry::Register<RewardsController>();
    platform::ComponentRegistry::Register<AdDebugger>();
    platform::ComponentRegistry::Register<PlacementRewardController>();
    platform::ComponentRegistry::Register<PlacementAdsController>();
    // The model is a component; its record PlacementModelData is not and belongs to the saved
    // data.
    platform::ComponentRegistry::Register<PlacementModel>();
    platform::ComponentRegistry::Register<PlacementRewardModel>();
    platform::ComponentRegistry::Register<DaysNoPaymentsModel>();
    platform::ComponentRegistry::Register<DaysNoPaymentsController>();
    platform::ComponentRegistry::Register<OffersController>();
    platform::ComponentRegistry::Register<OfferActivationPresenter>();
    platform::ComponentRegistry::Register<IconOfferPlacementController>();
    platform::ComponentRegistry::Register<NewOffersCounter>();
    // Comes after OffersController, whereas PurchaseLotsModel and PromoModel come before their
    // controllers. The list keeps no fixed order of model and controller.
    platform::ComponentRegistry::Register<OffersModel>();
    platform::ComponentRegistry::Register<OffersPurchaseModel>();
    platform::ComponentRegistry::Register<OfferPurchaseController>();
    // The three working parts of the compensation feature; its config and its saved record are not
    // components.
    platform::ComponentRegistry::Register<CompensationModel>();
    platform::ComponentRegistry::Register<CompensationController>();
    platform::ComponentRegistry::Register<CompensationView>();
    platform::ComponentRegistry::Register<PriceController>();
    platform::ComponentRegistry::Register<ItemsUIEventController>();
    // The reward views, without RewardViewBase and AbstractRewardsUIElement, which have type info
    // alone.
    platform::ComponentRegistry::Register<RewardItemView>();
    platform::ComponentRegistry::Register<RewardActionButton>();
    platform::ComponentRegistry::Register<RewardUIElement>();
    platform::ComponentRegistry::Register<RewardListView>();
    platform::ComponentRegistry::Register<RewardSlotsView>();
    platform::ComponentRegistry::Register<SingleRewardView>();
    // From here to FirstPurchaseRewardController the order is that of the type list with the saved
    // records, the balance rows and PremiumShopButton taken out; the button was entered at the
    // top.
    platform::ComponentRegistry::Register<NotificationModel>();
    platform::ComponentRegistry::Register<NotificationController>();
    platform::ComponentRegistry::Register<ShopNotificationModel>();
    platform::ComponentRegistry::Register<ShopNotificationController>();
    platform::ComponentRegistry::Register<PremiumAccountModel>();
    platform::ComponentRegistry::Register<PremiumAccountController>();
    platform::ComponentRegistry::Register<PremiumChangeStateViewModel>();
    platform::ComponentRegistry::Register<PremiumChangeStateViewController>();
    platform::ComponentRegistry::Register<PremiumAccountViewModel>();
    platform::ComponentRegistry::Register<PremiumAccountViewController>();
    platform::ComponentRegistry::Register<PurchaseRewardModel>();
    platform::ComponentRegistry::Register<PurchaseRewardController>();
    platform::ComponentRegistry::Register<FirstPurchaseRewardModel>();
    platform::ComponentRegistry::Register<FirstPurchaseRewardController>();
    platform::ComponentRegistry::Register<LegacyOffersManager>();
    // The counterpart of RegisterLegacyStoreTypes. It takes no registry, as the components here
    // are entered through static calls.
    legacystore::RegisterLegacyStoreComponents();
    platform::ComponentRegistry::Register<HudHolder>();
}

} // namespace game
