set(HF_game_loot_SOURCES
  loot/MailModel.cpp
  loot/MailTypes.cpp
)
