list(APPEND HF_game_actors_SOURCES
  actors/bots/HumanBot.cpp
  actors/bots/HumanBotEquipment.cpp
  actors/bots/HumanBotAI.cpp
  actors/bots/RandomMaterialPicker.cpp
  actors/bots/BotTypes.cpp)
list(APPEND HF_game_actors_SOURCES
  actors/bots/RaiderBot.cpp
  actors/bots/RaiderBotAI.cpp
  actors/bots/SaverLoaderSurvivor.cpp)
list(APPEND HF_game_actors_SOURCES
  actors/bots/MaterialAlphaDriver.cpp
  actors/bots/PlayerKillSwitch.cpp)
list(APPEND HF_game_actors_SOURCES
  actors/bots/SaverLoaderSurvivorDeathAppearance.cpp)
