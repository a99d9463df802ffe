set(HF_TEST_game_monetisation_SOURCES
  game/monetisation/ConservationTest.cpp
  game/monetisation/PromotionTest.cpp
  game/monetisation/PurchaseTest.cpp
  game/monetisation/ShopModelTest.cpp
  game/monetisation/ShopRunTest.cpp
  game/monetisation/rewards/RewardsControllerTest.cpp
  game/monetisation/rewards/RewardsPropertyTest.cpp
  game/monetisation/rewards/RewardsRunTest.cpp
  game/monetisation/rewards/RewardListViewTest.cpp
  game/monetisation/rewards/PackPricingTest.cpp
  game/monetisation/StoreDeliveryTest.cpp
  game/monetisation/placements/AdDebuggerTest.cpp
  game/monetisation/placements/PlacementAdsTest.cpp
  game/monetisation/placements/HomeFreeCoinsTest.cpp
  game/monetisation/placements/HomeStatsPlacementTest.cpp
  game/monetisation/shop/ShopControllerTest.cpp
  game/monetisation/shop/ShopHomeTest.cpp
  game/monetisation/shop/LotBindersTest.cpp
  game/monetisation/shop/RewardsUIElementTest.cpp
  game/monetisation/shop/BuyWindowTest.cpp
  game/monetisation/offers/OfferConditionTest.cpp
  game/monetisation/offers/OffersControllerTest.cpp
  game/monetisation/offers/OffersModelTest.cpp
  game/monetisation/offers/OffersPropertyTest.cpp
  game/monetisation/offers/OffersRunTest.cpp
  game/monetisation/offers/OfferPurchaseTest.cpp
  game/monetisation/badges/NotificationControllerTest.cpp
  game/monetisation/badges/ShopNotificationControllerTest.cpp
  game/monetisation/premium/PremiumAccountTest.cpp
  game/monetisation/firstpurchase/FirstPurchaseTest.cpp
  game/monetisation/premium/PremiumRunTest.cpp
  game/monetisation/badges/HomeBadgesTest.cpp
  game/monetisation/premium/HomePremiumViewsTest.cpp
  game/monetisation/firstpurchase/HomeRewardPopupsTest.cpp
)
list(APPEND HF_TEST_game_monetisation_SOURCES
  game/monetisation/offers/DaysNoPaymentsTest.cpp
)
# The premium popups' bonus lists.
list(APPEND HF_TEST_game_monetisation_SOURCES
  game/monetisation/premium/HomePremiumBonusListsTest.cpp
)
# The purchase record the analytics read.
list(APPEND HF_TEST_game_monetisation_SOURCES
  game/monetisation/shop/PurchaseRecordTest.cpp
)
list(APPEND HF_TEST_game_monetisation_SOURCES game/monetisation/offers/OfferViewsCheckTest.cpp)
# The older store's rules and its developer scene.
list(APPEND HF_TEST_game_monetisation_SOURCES
  game/monetisation/store/LegacyStoreRulesTest.cpp
  game/monetisation/store/LegacyStoreSceneTest.cpp
)

# The legacy pack offers.
list(APPEND HF_TEST_game_monetisation_SOURCES
  game/monetisation/offers/legacy/LegacyOfferTest.cpp
  game/monetisation/offers/legacy/LegacyOffersHomeTest.cpp
  game/monetisation/offers/legacy/OffersServicesTest.cpp
)
# What the rest of the game asks of the offers, the placements and the rewards.
list(APPEND HF_TEST_game_monetisation_SOURCES game/monetisation/services/CallersOfOffersTest.cpp)
