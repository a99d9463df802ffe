set(HF_TEST_game_monetisation_SOURCES
  game/monetisation/ConservationTest.cpp
  game/monetisation/PromotionTest.cpp
  game/monetisation/PurchaseTest.cpp
  game/monetisation/ShopModelTest.cpp
  game/monetisation/ShopRunTest.cpp
  game/monetisation/StoreDeliveryTest.cpp
)
