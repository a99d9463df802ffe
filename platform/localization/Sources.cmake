set(HF_localization_SOURCES
  localization/LocalizationDatabase.cpp
  localization/LocalizationManager.cpp
)
