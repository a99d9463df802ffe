set(HF_localization_SOURCES
  localization/LocalizationDatabase.cpp
  localization/LocalizationManager.cpp
  localization/LocalizationParamsManager.cpp
  localization/LocalizationTableReader.cpp
  localization/Localize.cpp
)
