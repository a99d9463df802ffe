# The UI foundation (subsystem folder ui/), built into the game library.
# Paths are relative to the project root.
set(HF_ui_SOURCES
  ui/general/BestTriggerSelector.cpp
  ui/general/CursorIcon.cpp
  ui/general/GeneralSettingsManager.cpp
  ui/general/InputManager.cpp
  ui/general/MultiLangString.cpp
  ui/general/Player.cpp
  ui/general/PlayerManager.cpp
  ui/general/PlayerTriggerHandler.cpp
  ui/general/TessaryLogger.cpp
  ui/general/TriggerManager.cpp
)
