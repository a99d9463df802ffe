/*
 * Builds the services of one engine, drives them through a fixed order of phases each frame, and
 * takes them down again in a set order. Construction makes the stores and the world first, then
 * publishes the engine as current, then installs the modules, which may need it. Every form of
 * stepping ends in Step(float), where the clocks move first and pending destroys are flushed last.
 * A quit requested during a frame is held in a process-wide stepping record and carried out once
 * the phases are over.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/detail/QuitRequest.h"

#include <algorithm>
#include <atomic>

#include "platform/animation/AnimationSystem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/detail/SceneLoader.h"
#include "platform/engine/detail/World.h"
#include "platform/input/InputSystem.h"
#include "platform/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationRegistration.h"
#include "platform/nav/NavRegistration.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {
Engine* current = nullptr;

// The content pack's localisation table; a pack without one has no terms, and a
// table that does not read is logged and treated the same.
std::unique_ptr<LocalizationDatabase> LoadLocalization(const std::filesystem::path& contentDir) {
    const std::filesystem::path table = contentDir / "localization" / "table.json";
    // With an error code, exists() reports a failed check as false instead of throwing, so an
    // unreadable path also ends in the empty database.
    std::error_code ignored;
    if (!contentDir.empty() && std::filesystem::exists(table, ignored)) {
        try {
            return std::make_unique<LocalizationDatabase>(LocalizationDatabase::LoadFile(table));
        } catch (const std::exception& error) {
            Log::Error(std::string("[Localization] ") + error.what());
        }
    }
    return std::make_unique<LocalizationDatabase>();
}
}  // namespace

// The scheduler reads the engine's clocks through this.
class Engine::Clock final : public RoutineClock {
public:
    explicit Clock(const TimeState& time) : time_(time) {}
    double ScaledTime() const override { return time_.Time(); }
    double RealTime() const override { return time_.RealtimeSinceStartup(); }
    std::int64_t FrameCount() const override { return time_.FrameCount(); }

private:
    // Refers to the engine's own time_, which is declared before clock_ and so is destroyed after
    // it.
    const TimeState& time_;
};

// The counter is shared by the whole process and never goes back: the first type looked up gets 0,
// the next 1, and a new engine starts with an empty slot vector but the same numbers.
std::size_t Engine::NextInstanceSlot() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1);
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    // Checked before anything is built or bound, so a refused second engine leaves the running
    // one's bindings alone.
    if (current) throw InvalidOperationError("Another engine is already running; destroy it first");
    startedAt_ = lastStep_ = std::chrono::steady_clock::now();
    clock_ = std::make_unique<Clock>(time_);
    scheduler_ = std::make_unique<FrameScheduler>(*clock_);
    // A store given by the caller wins over persistentPreferences. The move leaves
    // options_.preferences null, so later code must go through Preferences(), not Options().
    if (options_.preferences) {
        preferences_ = std::move(options_.preferences);
    } else if (options_.persistentPreferences) {
        preferences_ = SqlitePreferences::OpenInFolder(options_.dataDir);
    } else {
        preferences_ = std::make_unique<MemoryPreferences>();
    }
    components_ = std::make_unique<detail::ComponentTable>();
    assets_ = std::make_unique<AssetDatabase>(AssetDatabaseOptions{
        options_.contentDir, options_.dataDir, [this] { return static_cast<int>(time_.FrameCount()); }});
    Prefab::RegisterKind(*assets_);
    world_ = std::make_unique<detail::World>();
    world_->stopRoutines = [this](Behaviour& b) { scheduler_->StopAll(&b); };
    MainThreadDispatcher::SetMainThread();
    PlayerPrefs::Bind(preferences_.get());
    assets_->Bind();
    localization_ = LoadLocalization(options_.contentDir);
    localization_->Bind();
    // ComponentRegistry reaches its table through Current(), so registration has to come after
    // this line and after components_ is made.
    current = this;
    scenes_ = std::make_unique<detail::SceneLoader>(*this, *world_);
    // The platform modules every engine has: their components, asset kinds and phases
    // (physics, navigation and rendering start their per-engine state on first use).
    InstallAnimation(*this);
    InstallAudio(*this);
    InstallInput(*this);
    InstallUi(*this);  // after input: its pointer pass reads the frame's input
    InstallTween(*this);
    RegisterPhysicsComponents();
    RegisterNavComponents();
    RegisterRenderComponents();
    RegisterLocalizationComponents();
}

Engine::~Engine() {
    // Work still queued for the main thread belongs to this run: its frames
    // are destroyed while the objects they point at still live, and none
    // resumes in a later engine.
    MainThreadDispatcher::Clear();
    // Teardown callbacks still see this engine as current. Objects they create
    // are torn down in the next round; a few rounds end any such chain.
    for (int round = 0; round < 4 && world_->ObjectCount() > 0; ++round)
        world_->DestroyScenesObjects([](const detail::SceneData&) { return true; });
    // Teardown callbacks may have queued new work since the first Clear; it is dropped while the
    // world still exists.
    MainThreadDispatcher::Clear();
    // This callback uses scheduler_, which is freed before world_, so it is detached first.
    world_->stopRoutines = nullptr;
    scenes_.reset();
    scheduler_.reset();
    world_.reset();
    localization_.reset();
    assets_->Unbind();
    PlayerPrefs::Bind(nullptr);
    assets_.reset();
    // Cleared after the resets above, so destructors they run can still call Current(). The
    // preferences store and component table are freed later, with the remaining members.
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw InvalidOperationError("No engine is running");
    return *current;
}

Engine* Engine::CurrentOrNull() {
    return current;
}

double Engine::RealNow() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
}

// On the wall clock the delta runs from the start of the previous step, or from construction for
// the first one. With a cap of 0.1, a stall of 2 seconds gives a frame of 0.1, though real time
// still advances by the full 2.
void Engine::Step() {
    if (options_.clock == EngineClock::Manual) {
        Step(kDefaultDelta);
        return;
    }
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - lastStep_).count();
    Step(std::min(dt, time_.MaximumDeltaTime()));
}

namespace {

// One engine steps at a time; a quit asked meanwhile waits for the frame's end.
struct SteppingState {
    Engine* engine = nullptr;
    bool quitPending = false;
};
SteppingState& Stepping() {
    static SteppingState state;
    return state;
}

}  // namespace

// Quit destroys every scene's objects at once, so a request made from inside a phase is only
// noted, and Step acts on it after the last phase. Outside a step there is nothing to wait for.
void detail::RequestEngineQuit(Engine& engine) {
    if (Stepping().engine == &engine) {
        Stepping().quitPending = true;
        return;
    }
    engine.Quit();
}

void Engine::Step(float dt) {
    if (quit_) return;
    Stepping() = {this, false};
    lastStep_ = std::chrono::steady_clock::now();
    // Manual real time is the plain sum of the deltas, before any time scale: 30 steps of 1/30
    // bring it to about 1 second however long they took to run.
    if (options_.clock == EngineClock::Manual) manualRealtime_ += dt;
    double realtime = options_.clock == EngineClock::Manual ? manualRealtime_ : RealNow();

    time_.BeginFrame(dt, realtime);  // T
    RunHooks(EnginePhase::Input);    // I
    // The count is fixed before the loop and may be 0, in which case neither FixedUpdate nor the
    // physics hooks run this frame.
    int fixedSteps = time_.TakeFixedSteps();
    for (int i = 0; i < fixedSteps; ++i) {  // F
        time_.BeginFixedStep();
        world_->RunFixedUpdates();
        RunHooks(EnginePhase::Physics);
        scheduler_->RunFixedPhase();
    }
    time_.EndFixedSteps();
    world_->RunStarts();           // St
    world_->RunUpdates();          // U
    MainThreadDispatcher::Pump();  // D
    assets_->CompletePending();
    RunHooks(EnginePhase::Dispatch);
    scheduler_->RunRoutinePhase();  // R
    world_->RunInvokes(time_.Time());
    RunHooks(EnginePhase::Animate);       // A
    world_->RunLateUpdates();             // L
    scenes_->RunPhase();                  // S
    RunHooks(EnginePhase::Layout);        // Y
    scheduler_->RunEndOfFramePhase();     // E
    world_->FlushDestroys(time_.Time());  // X
    // The request is copied before the record is cleared. Quit then runs with no phase under way,
    // so no walk over the objects is cut short by their destruction.
    const bool quitAsked = Stepping().quitPending;
    Stepping() = {};
    if (quitAsked) Quit();
}

void Engine::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

// The last check covers the final frame: with maxFrames 3 there are up to three steps and four
// checks, and with 0 the condition is tested once without stepping.
bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(dt);
    }
    return done();
}

void Engine::AddPhaseHook(EnginePhase phase, std::function<void()> hook) {
    hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

void Engine::RunHooks(EnginePhase phase) {
    auto it = hooks_.find(static_cast<int>(phase));
    if (it == hooks_.end()) return;
    // Indexing and copying the hook let a hook add another to its own phase: the vector may
    // reallocate without destroying the function being run, and the new hook runs in this same
    // pass.
    for (std::size_t i = 0; i < it->second.size(); ++i) {
        auto hook = it->second[i];
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

// Repeating the current value sends nothing. The field changes before the callbacks, so Focused()
// already gives them the new value.
void Engine::SetFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    world_->ForEachAwakeBehaviour([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

// If focus was already lost, pausing sends only the pause event; resuming sets focus to true
// whatever it was before the pause. During the focus callbacks of a pause, Paused() is still
// false.
void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    if (paused) {
        SetFocus(false);
        paused_ = true;
        world_->ForEachAwakeBehaviour([](Behaviour& b) { b.OnApplicationPause(true); });
    } else {
        paused_ = false;
        world_->ForEachAwakeBehaviour([](Behaviour& b) { b.OnApplicationPause(false); });
        SetFocus(true);
    }
}

// Saving after the quit callbacks keeps what they wrote; anything written while objects are being
// destroyed comes after this save. HasQuit() turns true only once the objects have been torn down.
void Engine::Quit() {
    if (quit_) return;
    world_->ForEachAwakeBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
    preferences_->Save();
    world_->DestroyScenesObjects([](const detail::SceneData&) { return true; });
    quit_ = true;
}

}  // namespace platform
