set(HF_TEST_tween_SOURCES
  platform/tween/EaseTest.cpp
  platform/tween/SequenceTest.cpp
  platform/tween/TweenPropertiesTest.cpp
  platform/tween/TweenTest.cpp
)
