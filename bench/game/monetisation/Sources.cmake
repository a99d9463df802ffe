set(HF_BENCH_game_monetisation_SOURCES
  game/monetisation/ShopFrameBench.cpp
)
