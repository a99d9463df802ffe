set(HF_audio_SOURCES
  audio/AudioClip.cpp
  audio/AudioMixer.cpp
  audio/AudioModule.cpp
  audio/AudioSource.cpp
  audio/AudioSystem.cpp
)
