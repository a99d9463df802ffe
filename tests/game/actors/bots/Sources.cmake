list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/bots/HumanBotRulesTest.cpp
  game/actors/bots/HumanBotTest.cpp
  game/actors/bots/RaiderBotTest.cpp
  game/actors/bots/ModelPartsTest.cpp
  game/actors/bots/SurvivorCorpseLooksTest.cpp
)
