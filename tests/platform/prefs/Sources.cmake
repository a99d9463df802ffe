set(HF_TEST_prefs_SOURCES)
