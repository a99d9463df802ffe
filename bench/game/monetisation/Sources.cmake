set(HF_BENCH_game_monetisation_SOURCES
  game/monetisation/OffersBench.cpp
  game/monetisation/RewardsBench.cpp
  game/monetisation/ShopFrameBench.cpp
)
