/*
 * Keeps one instance per engine: Awake claims the engine's slot, Instance reads it and the
 * destructor gives it up.
 */
#include "game/core/NotificationSchedulerStub.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game {

NotificationSchedulerStub::~NotificationSchedulerStub() {
    // Only the holder empties the slot, so a duplicate destroyed by Awake leaves the first
    // instance registered.
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<NotificationSchedulerStub>() == this) engine->SetInstance<NotificationSchedulerStub>(nullptr);
}

NotificationSchedulerStub* NotificationSchedulerStub::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<NotificationSchedulerStub>() : nullptr;
}

void NotificationSchedulerStub::Awake() {
    if (Instance() && Instance() != this) {
        platform::Destroy(GetGameObject());
        return;
    }
    platform::Engine::Current().SetInstance<NotificationSchedulerStub>(this);
}

} // namespace game
