list(APPEND HF_TEST_game_actors_SOURCES game/actors/spawning/SpawningContentTest.cpp)
list(APPEND HF_TEST_game_actors_SOURCES game/actors/spawning/TierTest.cpp)
list(APPEND HF_TEST_game_actors_SOURCES game/actors/spawning/MobSpawnerTest.cpp)
list(APPEND HF_TEST_game_actors_SOURCES game/actors/spawning/waves/HomeAttackWavesTest.cpp)
