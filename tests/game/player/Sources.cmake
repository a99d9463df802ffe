set(HF_TEST_game_player_SOURCES
  game/player/AmmunitionTest.cpp
  game/player/CombatRulesTest.cpp
  game/player/DamageRestartTest.cpp
  game/player/InputControllerTest.cpp
  game/player/NavMeshMoverTest.cpp
  game/player/PlayerArmsTest.cpp
  game/player/PlayerFightTest.cpp
  game/player/PlayerCharacterTest.cpp
  game/player/PlayerDeathTest.cpp
  game/player/PlayerForestTest.cpp
  game/player/PlayerHudTest.cpp
  game/player/PlayerLifeTest.cpp
  game/player/PlayerMovementTest.cpp
  game/player/WeaponControllerTest.cpp
  # The orbit camera.
  game/player/camera/OrbitCameraTest.cpp
  # The HUD's floating texts and clock.
  game/player/hud/HudTextsTest.cpp
  game/player/hud/FireTabSelectTest.cpp
)
