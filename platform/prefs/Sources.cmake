set(HF_prefs_SOURCES
  prefs/DataFolder.cpp
  prefs/PlayerPrefs.cpp
  prefs/PreferencesStore.cpp
  prefs/PreferenceTable.cpp
  prefs/SqliteConnection.cpp
  prefs/SqlitePreferences.cpp
)
