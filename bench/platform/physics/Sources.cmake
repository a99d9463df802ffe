set(HF_BENCH_physics_SOURCES
  platform/physics/PhysicsBench.cpp
)
# The recorded Bullet and Detour calls made again without the engine.
list(APPEND HF_BENCH_physics_SOURCES platform/replay/PhysicsReplay.cpp platform/replay/NavReplay.cpp)
