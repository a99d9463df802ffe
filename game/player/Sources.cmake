set(HF_game_player_SOURCES
  player/AmmunitionCatalog.cpp
  player/AmmunitionController.cpp
  player/AmmunitionControllerProvider.cpp
  player/AmmunitionsController.cpp
  player/BaseCharacterController.cpp
  player/CharacterMovementController.cpp
  player/CombatRules.cpp
  player/InputController.cpp
  player/NavMeshMover.cpp
  player/PlayerBus.cpp
  player/PlayerCharacterAttack.cpp
  player/PlayerCharacterDamage.cpp
  player/PlayerMainCharacterController.cpp
  player/PlayerMovementController.cpp
  player/PlayerTypes.cpp
  player/WeaponController.cpp
  player/WeaponAnimationTypes.cpp
  # The orbit camera.
  player/camera/OrbitCamera.cpp
  # The HUD's floating texts and clock.
  player/hud/CameraPitchBillboard.cpp
  player/hud/DateUpdater.cpp
  player/hud/FireTabSelect.cpp
  player/hud/FloatingTextController.cpp
  player/hud/FloatingTextMy.cpp
  player/hud/PlayerHudTypes.cpp
  player/hud/RadialLayoutGroup.cpp
  player/hud/WorldTimeText.cpp
)
# Auto collect, death and reanimation, footsteps, time scale, enemy tracking
# and the level-up popup.
list(APPEND HF_game_player_SOURCES
  player/PlayerCharacterAuto.cpp
  player/PlayerLifeTypes.cpp
  player/audio/PlayerAudioController.cpp
  player/death/PlayerDeathController.cpp
  player/levelup/LvlUpPopupController.cpp
  player/time/TimeScaleController.cpp
  player/tracking/EnemyTrackingController.cpp
)
