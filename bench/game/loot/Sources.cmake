set(HF_BENCH_game_loot_SOURCES
)
