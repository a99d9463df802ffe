set(HF_BENCH_game_monetisation_SOURCES
  game/monetisation/ItemListPanelBench.cpp
  game/monetisation/OffersBench.cpp
  game/monetisation/RewardsBench.cpp
  game/monetisation/ShopFrameBench.cpp
  game/monetisation/BadgeBench.cpp
  game/monetisation/PlacementsBench.cpp
)
