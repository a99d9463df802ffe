set(HF_game_loot_SOURCES
  loot/BoxTrigger.cpp
  loot/MailModel.cpp
  loot/MailTypes.cpp
)
