set(HF_TEST_animation_SOURCES
  platform/animation/AnimatorControllerTest.cpp
  platform/animation/AnimatorTest.cpp
  platform/animation/ControllerReadingsTest.cpp
  platform/animation/OtherPlayersTest.cpp
)
