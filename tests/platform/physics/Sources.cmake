set(HF_TEST_physics_SOURCES
  platform/physics/Physics2DTest.cpp
  platform/physics/QueryTest.cpp
  platform/physics/RigidbodyTest.cpp
  platform/physics/TriggerTest.cpp
)
list(APPEND HF_TEST_physics_SOURCES platform/physics/ReplayTest.cpp
  ../bench/platform/replay/PhysicsReplay.cpp ../bench/platform/replay/NavReplay.cpp)
