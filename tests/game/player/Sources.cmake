set(HF_TEST_game_player_SOURCES
)
