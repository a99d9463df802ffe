set(HF_BENCH_physics_SOURCES
  platform/physics/PhysicsBench.cpp
)
