#include "ui/general/EngineState.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game::general {

EngineStateHolder::~EngineStateHolder() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (engine && engine->Instance<EngineStateHolder>() == this) engine->SetInstance<EngineStateHolder>(nullptr);
}

EngineStateHolder* EngineStateHolder::Find() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<EngineStateHolder>() : nullptr;
}

EngineStateHolder& EngineStateHolder::Get() {
    if (EngineStateHolder* existing = Find()) return *existing;
    platform::GameObject& object = platform::GameObject::Create("~TessaryState");
    platform::DontDestroyOnLoad(object);
    EngineStateHolder& holder = object.AddComponent<EngineStateHolder>();
    platform::Engine::Current().SetInstance<EngineStateHolder>(&holder);
    return holder;
}

}  // namespace game::general
