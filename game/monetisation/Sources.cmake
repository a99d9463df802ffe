set(HF_game_monetisation_SOURCES
  monetisation/MonetisationTypes.cpp
  monetisation/compensation/CompensationController.cpp
  monetisation/compensation/CompensationModel.cpp
  monetisation/compensation/CompensationView.cpp
  monetisation/offers/OfferCondition.cpp
  monetisation/offers/OfferEntity.cpp
  monetisation/offers/OfferRows.cpp
  monetisation/offers/OffersController.cpp
  monetisation/offers/OffersModel.cpp
  monetisation/offers/purchase/OffersPurchaseModel.cpp
  monetisation/offers/purchase/OfferPurchaseController.cpp
  monetisation/placements/AdDebugger.cpp
  monetisation/placements/PlacementRecords.cpp
  monetisation/placements/PlacementRows.cpp
  monetisation/placements/PlacementModel.cpp
  monetisation/placements/PlacementAdsController.cpp
  monetisation/placements/PlacementRewardController.cpp
  monetisation/promo/PromoModel.cpp
  monetisation/promo/PromotionController.cpp
  monetisation/rewards/RewardItemCheck.cpp
  monetisation/rewards/RewardReceivers.cpp
  monetisation/rewards/RewardsController.cpp
  monetisation/rewards/PriceController.cpp
  monetisation/rewards/views/ItemsUIEventController.cpp
  monetisation/rewards/views/RewardActionButton.cpp
  monetisation/rewards/views/RewardUIElement.cpp
  monetisation/rewards/views/RewardItemView.cpp
  monetisation/rewards/views/RewardListView.cpp
  monetisation/rewards/views/RewardSlotsView.cpp
  monetisation/rewards/views/AbstractRewardsUIElement.cpp
  monetisation/rewards/views/SingleRewardView.cpp
  monetisation/shop/AdsPurchaseBehaviour.cpp
  monetisation/shop/CooldownController.cpp
  monetisation/shop/HardValueBehaviour.cpp
  monetisation/shop/HardValuePurchaseController.cpp
  monetisation/shop/LootboxPurchaseController.cpp
  monetisation/shop/LotEntity.cpp
  monetisation/shop/PurchaseController.cpp
  monetisation/shop/PurchaseLotsModel.cpp
  monetisation/shop/RealBehaviour.cpp
  monetisation/shop/ShopController.cpp
  monetisation/shop/PurchaseAssetsController.cpp
  monetisation/shop/CategoryAssetsCollection.cpp
  monetisation/shop/ui/AdditionalItemsUIController.cpp
  monetisation/shop/ui/LotKeyIndex.cpp
  monetisation/shop/ui/BaseLotUIElement.cpp
  monetisation/shop/ui/LotUIElement.cpp
  monetisation/shop/ui/PurchaseCallbackUIElement.cpp
  monetisation/shop/ui/PurchaseUIElement.cpp
  monetisation/shop/ui/PurchaseUIController.cpp
  monetisation/shop/ui/LimitedUIController.cpp
  monetisation/shop/ui/RewardsUIElement.cpp
  monetisation/shop/ui/SpriteRewardUIElement.cpp
  monetisation/shop/ui/UnpackLootboxRewardUIElement.cpp
  monetisation/shop/ui/SelectUIElement.cpp
  monetisation/shop/ui/SelectPurchaseOptionUIController.cpp
  monetisation/shop/ShopRecords.cpp
  monetisation/shop/ShopStore.cpp
  monetisation/badges/NotificationHierarchy.cpp
  monetisation/badges/NotificationModel.cpp
  monetisation/badges/NotificationController.cpp
  monetisation/badges/ShopNotificationModel.cpp
  monetisation/badges/ShopNotificationController.cpp
  monetisation/premium/PremiumAccountModel.cpp
  monetisation/premium/PremiumAccountController.cpp
  monetisation/premium/PremiumChangeStateViewModel.cpp
  monetisation/premium/PremiumChangeStateViewController.cpp
  monetisation/firstpurchase/FirstPurchaseFlow.cpp
  monetisation/firstpurchase/PurchaseRewardModel.cpp
  monetisation/firstpurchase/PurchaseRewardController.cpp
  monetisation/firstpurchase/FirstPurchaseRewardModel.cpp
  monetisation/firstpurchase/FirstPurchaseRewardController.cpp
)
# The premium lot's shop button and the placement buttons' templates and icons.
list(APPEND HF_game_monetisation_SOURCES
  monetisation/premium/PremiumShopButton.cpp
  monetisation/placements/PlacementAssetCollection.cpp
)
# The days-without-payment tracker and the saved ads-off flag of the placement rewards.
list(APPEND HF_game_monetisation_SOURCES
  monetisation/offers/payments/DaysNoPaymentsModel.cpp
  monetisation/offers/payments/DaysNoPaymentsController.cpp
  monetisation/placements/PlacementRewardModel.cpp
)
# The premium bonus entries of the premium views.
list(APPEND HF_game_monetisation_SOURCES
  monetisation/premium/PremiumAccountViewModel.cpp
  monetisation/premium/PremiumAccountViewController.cpp
)
# The offer placements: the activation presenter, the view templates and the time left.
list(APPEND HF_game_monetisation_SOURCES
  monetisation/offers/placements/OffersViewCollection.cpp
  monetisation/offers/placements/OfferTimeHelper.cpp
  monetisation/offers/placements/OfferActivationPresenter.cpp
  monetisation/offers/placements/IconOfferPlacementController.cpp
  monetisation/offers/placements/NewOffersCounter.cpp
)
# The legacy pack offers: their records, the nine offers, their conditions and the manager.
list(APPEND HF_game_monetisation_SOURCES
  monetisation/offers/legacy/LegacyOffer.cpp
  monetisation/offers/legacy/LegacyOfferConditions.cpp
  monetisation/offers/legacy/LegacyOfferCatalog.cpp
  monetisation/offers/legacy/LegacyOffersManager.cpp
  monetisation/offers/HudHolder.cpp
  monetisation/offers/legacy/PackAmountTables.cpp
)
# The older store: price catalogue, pack window, secret box timer, store manager; the cross-promotion.
list(APPEND HF_game_monetisation_SOURCES
  monetisation/store/legacy/StorePackScriptableConfig.cpp
  monetisation/store/legacy/LegacyStorePack.cpp
  monetisation/store/legacy/PriceCatalog.cpp
  monetisation/store/legacy/SecretBoxTimer.cpp
  monetisation/store/legacy/PackSkin.cpp
  monetisation/store/legacy/StoreWindow.cpp
  monetisation/store/legacy/LegacyStoreManager.cpp
  monetisation/store/legacy/StorePresentationRoots.cpp
  monetisation/store/legacy/LegacyStoreTypes.cpp
  monetisation/crosspromo/CrossPromoController.cpp
  monetisation/store/legacy/LegacyPackLabel.cpp
)
