#pragma once
// Brings work onto the main thread and gives services a per-frame tick.
//
// Platform callbacks arrive on threads of their own; Enqueue hands an action to
// the main thread, where it runs in the next dispatch phase of the frame
// (MainThreadDispatcher). Actions from one thread run in the order that thread
// queued them. The queue belongs to the dispatcher, not to the listener, so
// nothing queued is lost when the listener's object is destroyed and made
// again, and an action that throws is logged without stopping the others.
//
// The listener itself is one scene object, "GameEngineEventListener", made on
// first use of Instance() and kept across scene loads. Every frame its update
// raises OnUpdate (before that frame's dispatch phase); pause and resume of the
// application are forwarded as OnPause. A listener that throws is logged and
// the others, and later frames, still run. Like the queue, the subscribers of
// OnUpdate and OnPause belong to the process, not to the object: when the
// object is destroyed and made again the new one raises them, so nobody has to
// subscribe again, and nobody holds a listener that is gone. Only the live
// instance raises them, so the frame of a replacement ticks once.

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "services/core/IUpdateNotifier.h"

namespace services {

class GameEngineEventListener : public platform::Behaviour, public IUpdateNotifier {
    HF_TYPE_BODY(GameEngineEventListener)
public:
    // Marks the calling thread as the main thread; the composition root calls it
    // once at start-up.
    static void Initialize();
    // The live listener, made (with its object) when there is none. Needs a
    // running engine.
    static GameEngineEventListener& Instance();
    // The live listener, or null; never creates one.
    static GameEngineEventListener* InstanceOrNull();

    // From any thread; runs in the next dispatch phase, also when called on the
    // main thread.
    static void Enqueue(std::function<void()> action);
    // At once on the main thread (nothing for an empty action), else as Enqueue.
    static void RunOnMainThread(std::function<void()> action);

    platform::Event<>& OnUpdate() override { return SharedOnUpdate(); }
    platform::Event<bool>& OnPause() { return SharedOnPause(); }
    // The same events without a listener at hand.
    static platform::Event<>& SharedOnUpdate();
    static platform::Event<bool>& SharedOnPause();
    // Raised when the engine's listener goes (the game ends): no frame comes
    // after it, so what waits for frames ends here.
    static platform::Event<>& SharedOnEnd();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    bool IsTheInstance() const;
};

HF_TYPE(GameEngineEventListener, "Services.Core.GameEngineEventListener", HF_BASES(platform::Behaviour),
        .module = "Services", .creatable = false)

} // namespace services
