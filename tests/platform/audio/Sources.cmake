set(HF_TEST_audio_SOURCES
  platform/audio/AudioClipTest.cpp
  platform/audio/AudioMixerTest.cpp
  platform/audio/AudioSourceTest.cpp
)
