set(HF_prefs_SOURCES)
