set(HF_TEST_game_loot_SOURCES
  game/loot/MailModelTest.cpp
)
