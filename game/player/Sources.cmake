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
  player/analytics/StatAnalyticsController.cpp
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
  player/PlayerCharacterBuilding.cpp
  player/PlayerLifeTypes.cpp
  player/audio/PlayerAudioController.cpp
  player/death/PlayerDeathController.cpp
  player/death/PlayerDeathMigrator.cpp
  player/levelup/LvlUpPopupController.cpp
  player/time/TimeScaleController.cpp
  player/tracking/EnemyTrackingController.cpp
)
# Store packs and statistics, the damage base with skills and projectiles, the
# character motor and its records, cutscenes and tutorial arrows.
list(APPEND HF_game_player_SOURCES
  player/PlayerSceneTypes.cpp
  player/cutscenes/TimeUpdate.cpp
  player/cutscenes/TimelineActivator.cpp
  player/cutscenes/TutorialUIElement.cpp
  player/motor/CharacterMotor.cpp
  player/motor/DemoControls.cpp
  player/overlays/BlackFade.cpp
  player/overlays/FloatingText.cpp
  player/overlays/MiniMapHelpers.cpp
  player/overlays/OrbitBehaviours.cpp
  player/overlays/Popup.cpp
  player/overlays/RadarSystem.cpp
  player/overlays/SphericalVector.cpp
  player/overlays/StyleManager.cpp
  player/overlays/TouchScreenVal.cpp
  player/skills/DamageHitActive.cpp
  player/skills/DamageManager.cpp
  player/skills/DamageSkill.cpp
  player/skills/ItemsDroperPack.cpp
  player/skills/MissileBase.cpp
  player/skills/MoverMissile.cpp
  player/skills/SkillManager.cpp
  player/skills/ThrowBombSkill.cpp
  player/store/LegacyPackId.cpp
  player/store/SingleInstanceMarker.cpp
  player/store/StorePacksConfigHandler.cpp
  player/water/ChangeWaterQuality.cpp
  player/water/LODwater.cpp
  player/water/WaterReflection.cpp
  player/water/WaterReflectionMath.cpp
)
