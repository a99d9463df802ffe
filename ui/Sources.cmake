# The UI foundation (subsystem folder ui/), built into the game library.
# Paths are relative to the project root.
set(HF_ui_SOURCES
  ui/general/BestTriggerSelector.cpp
  ui/general/CursorIcon.cpp
  ui/general/EngineState.cpp
  ui/general/GeneralSettingsManager.cpp
  ui/general/InputManager.cpp
  ui/general/MultiLangString.cpp
  ui/general/Player.cpp
  ui/general/PlayerManager.cpp
  ui/general/PlayerTriggerHandler.cpp
  ui/general/PositionAtPlayer.cpp
  ui/general/ReflectionUtility.cpp
  ui/general/TessaryLogger.cpp
  ui/general/TriggerManager.cpp
  ui/general/UiTypes.cpp
  ui/general/localization/LocalizationDatabase.cpp
  ui/general/localization/LocalizationManager.cpp
  ui/general/pools/ObjectPools.cpp
  ui/general/serialization/JsonSerializer.cpp
  ui/general/timers/TimerHelper.cpp
  ui/general/utility/CoroutineUtility.cpp
  ui/general/utility/LifetimeComponents.cpp
  ui/general/utility/MinMaxRange.cpp
  ui/general/utility/MotionInfo.cpp
  ui/general/utility/ObjectRelevancy.cpp
)
