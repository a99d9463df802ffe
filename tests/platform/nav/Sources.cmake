set(HF_TEST_nav_SOURCES
  platform/nav/LevelSceneTest.cpp
  platform/nav/NavMeshAgentTest.cpp
  platform/nav/NavMeshTest.cpp
  platform/nav/ObstacleBatchTest.cpp
)
