set(HF_TEST_physics_SOURCES
  platform/physics/Physics2DTest.cpp
  platform/physics/QueryTest.cpp
  platform/physics/RigidbodyTest.cpp
  platform/physics/TriggerTest.cpp
)
