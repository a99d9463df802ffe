// The navigation backend is a module the game opens when it first bakes a
// navigation mesh: a headless start never loads Recast/Detour, a bake through
// the module serves paths and moves agents, and a module that cannot be used
// is a clear error naming it.

#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavRegistration.h"
#include "platform/nav/detail/NavModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/runtime/Log.h"
#include "tests/app/LoadedLibraries.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/platform/runtime/UnusableModuleFiles.h"
#include "tests/SourcePaths.h"

namespace {

using platform::NavModule;
using platform::Vector3;
using platform::testing::TemporaryFolder;

bool DetourLoaded() { return hollowfield::testing::IsLoaded("libDetour.so.1"); }
bool NavModuleLoaded() { return hollowfield::testing::ModuleLoaded(NavModule::kFileName); }

// What the child reports through its exit status.
enum ChildStatus { kPassed = 0, kLoadedBefore = 2, kHeadlessFailed, kHeadlessLoaded, kBakeFailed, kNoPath, kAgentStill, kNotLoaded };

int RunsInChild() {
    if (DetourLoaded()) return kLoadedBefore;
    TemporaryFolder data;
    hollowfield::AppOptions options = apptest::StartOptions();
    options.frames = 1;
    if (hollowfield::RunGame(options, data.Path()) != 0) return kHeadlessFailed;
    if (DetourLoaded()) return kHeadlessLoaded;

    // A floor, baked: the first bake opens the module.
    platform::EngineOptions engineOptions;
    engineOptions.contentDir = HF_CONTENT_DIR;
    engineOptions.dataDir = data.Path();
    platform::Engine engine(std::move(engineOptions));
    platform::RegisterPhysicsComponents();
    platform::RegisterNavComponents();
    platform::GameObject& floor = platform::GameObject::Create("Floor");
    floor.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    floor.AddComponent<platform::BoxCollider>().size = Vector3(20, 1, 20);
    if (!platform::GameObject::Create("NavMesh").AddComponent<platform::NavMeshSurface>().BuildNavMesh()) return kBakeFailed;
    platform::NavMeshPath path;
    if (!platform::NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), platform::NavMesh::AllAreas, path) ||
        path.status != platform::NavMeshPathStatus::PathComplete)
        return kNoPath;

    // The crowd lives in the module too.
    platform::GameObject& walker = platform::GameObject::Create("Walker");
    walker.GetTransform().SetPosition(Vector3(-5, 0, 0));
    platform::NavMeshAgent& agent = walker.AddComponent<platform::NavMeshAgent>();
    engine.StepFrames(1, platform::Engine::kDefaultDelta);
    if (!agent.SetDestination(Vector3(5, 0, 0))) return kAgentStill;
    engine.StepFrames(30, platform::Engine::kDefaultDelta);
    if (walker.GetTransform().Position().x < -4.5f) return kAgentStill;
    return DetourLoaded() && NavModuleLoaded() ? kPassed : kNotLoaded;
}

// In a child process, so that what other tests load does not count.
TEST(NavModule, OnlyARunThatBakesANavigationMeshLoadsDetour) {
    if (NavModuleLoaded()) GTEST_SKIP() << "an earlier test in this process baked a mesh";
    ASSERT_FALSE(DetourLoaded()) << "the program loads Detour before any run";
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    EXPECT_EQ(hollowfield::testing::ExitStatusInChild(RunsInChild), kPassed)
        << "2: loaded before the run, 3: the headless start failed, 4: it loaded Detour, 5: the bake failed, "
           "6: no complete path, 7: the agent did not walk, 8: the bake did not load the module";
}

TEST(NavModule, IsFoundFromTheBuildTreeAndAnUnusableFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_NE(NavModule::Get(error), nullptr) << error;

    platform::testing::ExpectUnusableModuleFilesAreRefused(
        "nav-module", "the navigation module ",
        [](const std::string& path, std::string& failure) { return NavModule::LoadFrom(path, failure); });
}

}  // namespace
