/*
 * Connects engine callbacks and queued work to events and a dispatcher that outlast the scene
 * object. The engine's instance slot decides which listener counts: Instance fills it, the
 * callbacks compare themselves with it before raising a shared event, and OnDestroy empties it.
 */
#include "services/core/GameEngineEventListener.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/MainThreadDispatcher.h"

namespace services {

void GameEngineEventListener::Initialize() { platform::MainThreadDispatcher::SetMainThread(); }

GameEngineEventListener* GameEngineEventListener::InstanceOrNull() {
    auto* engine = platform::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    auto* listener = engine->Instance<GameEngineEventListener>();
    // The slot can still hold a listener that is no longer alive; treating it as absent lets
    // Instance build a replacement.
    return listener && listener->IsAlive() ? listener : nullptr;
}

GameEngineEventListener& GameEngineEventListener::Instance() {
    if (auto* live = InstanceOrNull()) return *live;
    auto& engine = platform::Engine::Current();
    auto& object = platform::GameObject::Create("GameEngineEventListener");
    auto& listener = object.AddComponent<GameEngineEventListener>();
    platform::DontDestroyOnLoad(object);
    // Until this registration the new listener fails IsTheInstance, so its callbacks raise
    // nothing.
    engine.SetInstance<GameEngineEventListener>(&listener);
    return listener;
}

void GameEngineEventListener::Enqueue(std::function<void()> action) {
    if (!action) return;
    platform::MainThreadDispatcher::Enqueue(std::move(action));
}

void GameEngineEventListener::RunOnMainThread(std::function<void()> action) {
    if (!action) return;
    // On the main thread the action runs ahead of work already queued, and what it throws reaches
    // the caller.
    if (platform::MainThreadDispatcher::IsMainThread())
        action();
    else
        platform::MainThreadDispatcher::Enqueue(std::move(action));
}

platform::Event<>& GameEngineEventListener::SharedOnUpdate() {
    static platform::Event<> event{platform::EventErrorPolicy::LogAndContinue};
    return event;
}

platform::Event<bool>& GameEngineEventListener::SharedOnPause() {
    static platform::Event<bool> event{platform::EventErrorPolicy::LogAndContinue};
    return event;
}

platform::Event<>& GameEngineEventListener::SharedOnEnd() {
    static platform::Event<> event{platform::EventErrorPolicy::LogAndContinue};
    return event;
}

bool GameEngineEventListener::IsTheInstance() const {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine && engine->Instance<GameEngineEventListener>() == this;
}

void GameEngineEventListener::Update() {
    if (IsTheInstance()) SharedOnUpdate().Invoke();
}

void GameEngineEventListener::OnApplicationPause(bool paused) {
    if (IsTheInstance()) SharedOnPause().Invoke(paused);
}

void GameEngineEventListener::OnDestroy() {
    // A listener that has been replaced must leave the slot to its successor and not announce an
    // end.
    if (!IsTheInstance()) return;
    // The slot is emptied before the event, so a handler that asks for InstanceOrNull gets null
    // and not the object being destroyed.
    platform::Engine::Current().SetInstance<GameEngineEventListener>(nullptr);
    SharedOnEnd().Invoke();
}

} // namespace services
