/*
 * Answers each query on a scene handle by looking the handle up in the current engine's world at
 * the time of the call, so no scene data is kept here.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/detail/SceneData.h"
#include "platform/engine/detail/World.h"

namespace platform {

namespace {
detail::SceneData* Data(int handle) {
    Engine* engine = Engine::CurrentOrNull();
    // Null without an engine, for handle 0 and for a handle the world does not find; the callers
    // then answer false, empty or 0.
    return engine && handle != 0 ? engine->GetWorld().FindScene(handle) : nullptr;
}
}  // namespace

bool Scene::IsValid() const {
    return Data(handle) != nullptr;
}

bool Scene::IsLoaded() const {
    auto* data = Data(handle);
    return data && data->loaded;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* data = Data(handle);
    return data ? data->roots : std::vector<GameObject*>{};
}

int Scene::RootCount() const {
    auto* data = Data(handle);
    return data ? static_cast<int>(data->roots.size()) : 0;
}

}  // namespace platform
