#pragma once
// The running engine: owns the objects, scenes, clocks, routine scheduler and
// preferences store, and runs one frame per Step.
//
// One engine at a time: the constructor makes itself Current() (a second live
// engine throws InvalidOperationError), binds its preferences store to
// PlayerPrefs and its asset database to Resources; the destructor destroys every
// object (with their OnDisable/OnDestroy), unbinds them and clears Current(). The static facades (Time,
// SceneManager, PlayerPrefs) and per-type single instances read slots owned here,
// so every test that builds an engine starts clean.
//
// A frame runs these phases in order:
//   T  time: frameCount++, clocks advance
//   I  input (hook)
//   F  0..n fixed steps: FixedUpdate, physics hook, WaitFixedUpdate routines
//   St pending Starts, repeated until none remain
//   U  Update
//   D  main-thread dispatch: queued continuations, async asset loads, hooks
//   R  routine waits, then Invoke timers
//   A  animation (hook)
//   L  LateUpdate
//   S  at most one pending scene load or unload
//   Y  layout and drawing (hook)
//   E  EndOfFrame routines
//   X  pending and due destroys

#include <chrono>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineOptions.h"
#include "platform/engine/Time.h"
#include "platform/runtime/FrameScheduler.h"

namespace platform {

class PreferencesStore;
class AssetDatabase;
class LocalizationDatabase;

namespace detail {
class World;
class SceneLoader;
struct ComponentTable;
}  // namespace detail

// Phases other modules plug into; each hook runs in registration order.
enum class EnginePhase {
    Input,     // I
    Physics,   // F, after each fixed step's FixedUpdate
    Dispatch,  // D
    Animate,   // A
    Layout,    // Y
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws InvalidOperationError("No engine is running") when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // The headless frame length.
    static constexpr float kDefaultDelta = 1.0f / 30.0f;

    // One frame of dt seconds (before the time scale).
    void Step(float dt);
    // One frame: kDefaultDelta on the manual clock, the measured delta capped at
    // maximumDeltaTime on the wall clock.
    void Step();
    void StepFrames(int frames, float dt = kDefaultDelta);
    // Steps until done() holds (checked before each frame); false when maxFrames
    // ran out first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, float dt = kDefaultDelta);

    // Application events, sent at once to woken components on active objects in
    // the phone's order: going to the background is focus(false) then
    // pause(true); coming back is pause(false) then focus(true).
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    bool Focused() const { return focused_; }
    bool Paused() const { return paused_; }
    // OnApplicationQuit, then the preferences are saved, then every object is
    // destroyed. Later Steps do nothing.
    void Quit();
    bool HasQuit() const { return quit_; }

    void AddPhaseHook(EnginePhase phase, std::function<void()> hook);

    const EngineOptions& Options() const { return options_; }
    TimeState& GetTime() { return time_; }
    FrameScheduler& Scheduler() { return *scheduler_; }
    PreferencesStore& Preferences() { return *preferences_; }
    AssetDatabase& Assets() { return *assets_; }
    LocalizationDatabase& Localization() { return *localization_; }
    detail::World& GetWorld() { return *world_; }
    detail::SceneLoader& GetSceneLoader() { return *scenes_; }
    detail::ComponentTable& GetComponentTable() { return *components_; }

    // One instance per type (the game's singletons), empty in every new engine.
    // The engine does not own what a slot points to.
    template <class T>
    T* Instance() const {
        const std::size_t slot = InstanceSlot<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }
    template <class T>
    void SetInstance(T* instance) {
        const std::size_t slot = InstanceSlot<T>();
        if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
        slots_[slot] = instance;
    }

private:
    class Clock;
    // A number per type, handed out on the type's first look-up and the same
    // in every engine: the slots are a vector indexed by it, since some
    // look-ups (the screen's size) run many times a frame.
    static std::size_t NextInstanceSlot();
    template <class T>
    static std::size_t InstanceSlot() {
        static const std::size_t slot = NextInstanceSlot();
        return slot;
    }
    void RunHooks(EnginePhase phase);
    double RealNow() const;

    EngineOptions options_;
    TimeState time_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<FrameScheduler> scheduler_;
    std::unique_ptr<PreferencesStore> preferences_;
    std::unique_ptr<AssetDatabase> assets_;
    std::unique_ptr<LocalizationDatabase> localization_;
    std::unique_ptr<detail::ComponentTable> components_;
    std::unique_ptr<detail::World> world_;
    std::unique_ptr<detail::SceneLoader> scenes_;
    std::vector<void*> slots_;
    std::unordered_map<int, std::vector<std::function<void()>>> hooks_;
    std::chrono::steady_clock::time_point startedAt_;
    std::chrono::steady_clock::time_point lastStep_;
    double manualRealtime_ = 0;
    bool focused_ = true;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace platform
