set(HF_TEST_app_SOURCES
  app/PhysicsModuleTest.cpp
  app/NavModuleTest.cpp
  app/FrontEndModuleTest.cpp
  app/GameRunTest.cpp
  app/LaunchCountTest.cpp
  app/Level02WalkTest.cpp
)
