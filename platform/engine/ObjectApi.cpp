#include "platform/engine/ObjectApi.h"

#include "platform/engine/Engine.h"
#include "platform/engine/detail/World.h"
#include "platform/runtime/Log.h"

namespace platform {

void Destroy(Object& obj, float delay) {
    Engine& engine = Engine::Current();
    engine.GetWorld().Destroy(obj, delay, engine.GetTime().Time());
}

void DestroyImmediate(Object& obj) {
    Engine::Current().GetWorld().DestroyImmediate(obj);
}

void DontDestroyOnLoad(GameObject& go) {
    if (go.GetTransform().Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects", &go);
        return;
    }
    auto& world = Engine::Current().GetWorld();
    world.MoveRoot(go, world.SurviveScene());
}

void DontDestroyOnLoad(Component& component) {
    DontDestroyOnLoad(component.GetGameObject());
}

bool IsDestroyed(const Object* obj) {
    if (!obj || !obj->IsAlive()) return true;
    if (auto* go = dynamic_cast<const GameObject*>(obj)) return go->IsDestroyFlagged();
    if (auto* c = dynamic_cast<const Component*>(obj)) return c->IsDestroyFlagged();
    return false;
}

std::vector<int> detail::FindOrderPath(const Component& component) {
    return Engine::Current().GetWorld().FindOrderPath(component);
}

void detail::ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit) {
    Engine::Current().GetWorld().ForEachComponent(includeInactive, visit);
}

}  // namespace platform
