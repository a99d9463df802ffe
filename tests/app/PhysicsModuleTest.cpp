// The physics simulation is a module the game opens on its first physics
// world: a headless start (one frame: the start scene makes no physics world
// before its second) never loads Bullet, and a module that cannot be used is a
// clear error naming it.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameRun.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/detail/PhysicsModule.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProgramModule.h"
#include "tests/app/LoadedLibraries.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/platform/runtime/UnusableModuleFiles.h"
#include "tests/SourcePaths.h"

namespace {

using platform::PhysicsModule;
using platform::testing::TemporaryFolder;

bool BulletLoaded() { return hollowfield::testing::IsLoaded("libBulletDynamics.so.3.24"); }
bool PhysicsModuleLoaded() { return hollowfield::testing::ModuleLoaded(PhysicsModule::kFileName); }

// What the child reports through its exit status.
enum ChildStatus { kPassed = 0, kLoadedBefore = 2, kHeadlessFailed, kHeadlessLoaded, kRayMissed, kWorldDidNotLoad };

int RunsInChild() {
    if (BulletLoaded()) return kLoadedBefore;
    TemporaryFolder data;
    hollowfield::AppOptions options = apptest::StartOptions();
    options.frames = 1;
    if (hollowfield::RunGame(options, data.Path()) != 0) return kHeadlessFailed;
    if (BulletLoaded()) return kHeadlessLoaded;

    // A floor under a ray: the first collider creates the engine's physics world.
    platform::EngineOptions engineOptions;
    engineOptions.contentDir = HF_CONTENT_DIR;
    engineOptions.dataDir = data.Path();
    platform::Engine engine(std::move(engineOptions));
    platform::RegisterPhysicsComponents();
    platform::GameObject::Create("Floor").AddComponent<platform::BoxCollider>();
    engine.StepFrames(1, platform::Engine::kDefaultDelta);
    if (!platform::Physics::Raycast(platform::Vector3(0, 5, 0), platform::Vector3(0, -1, 0))) return kRayMissed;
    return BulletLoaded() && PhysicsModuleLoaded() ? kPassed : kWorldDidNotLoad;
}

// In a child process, so that what other tests load does not count.
TEST(PhysicsModule, OnlyARunThatCreatesAPhysicsWorldLoadsBullet) {
    if (PhysicsModuleLoaded()) GTEST_SKIP() << "an earlier test in this process simulated";
    ASSERT_FALSE(BulletLoaded()) << "the program loads Bullet before any run";
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    EXPECT_EQ(hollowfield::testing::ExitStatusInChild(RunsInChild), kPassed)
        << "2: loaded before the run, 3: the headless start failed, 4: it loaded Bullet, 5: the ray missed the floor, "
           "6: the physics world did not load the module";
}

TEST(PhysicsModule, IsFoundFromTheBuildTreeAndAnUnusableFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_NE(PhysicsModule::Get(error), nullptr) << error;

    platform::testing::ExpectUnusableModuleFilesAreRefused(
        "physics-module", "the physics module ", [](const std::string& path, std::string& failure) { return PhysicsModule::LoadFrom(path, failure); });
}

}  // namespace
