set(HF_TEST_audio_SOURCES
)
