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
  game/player/PlayerDeathMigratorTest.cpp
  game/player/RevengeOfferCountTest.cpp
  game/player/HomeWeaponStatsTest.cpp
  game/player/LevelUpEffectTest.cpp
  game/player/PlayerForestTest.cpp
  game/player/PlayerHomePosesTest.cpp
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
# Store packs, skills and projectiles, the character motor, cutscenes and
# tutorial arrows, water, and the screen overlays.
list(APPEND HF_TEST_game_player_SOURCES
  game/player/scene/BunkerCutscenesTest.cpp
  game/player/scene/CharacterMotorTest.cpp
  game/player/scene/CutscenesTest.cpp
  game/player/scene/OverlaysTest.cpp
  game/player/scene/SkillsTest.cpp
  game/player/scene/StorePacksTest.cpp
  game/player/scene/WaterTest.cpp
)
list(APPEND HF_TEST_game_player_SOURCES game/player/PlayerWiringHomeTest.cpp)
list(APPEND HF_TEST_game_player_SOURCES game/player/CharacterMovementStopTest.cpp)
