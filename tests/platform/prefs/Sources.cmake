set(HF_TEST_prefs_SOURCES
  platform/prefs/DataFolderTest.cpp
  platform/prefs/PlayerPrefsTest.cpp
  platform/prefs/PreferencesStoreTest.cpp
  platform/prefs/SqlitePreferencesKillTest.cpp
  platform/prefs/SqlitePreferencesTest.cpp
)
