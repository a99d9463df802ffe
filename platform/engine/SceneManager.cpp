/*
 * Forwards scene requests to the engine that is current at the time of the call and keeps no state
 * of its own. Loads, unloads, registrations and the build list go to its scene loader, while
 * questions about loaded scenes go to its world. Callers hold Scene values, which are turned back
 * into scene data by handle before an unload or a change of active scene, so a handle that finds
 * nothing is refused.
 */
#include "platform/engine/SceneManager.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/detail/SceneLoader.h"
#include "platform/engine/detail/World.h"

namespace platform {

namespace {
detail::SceneLoader& Loader() {
    // Fetched on each call and not cached, so the reference follows a change of the current
    // engine.
    return Engine::Current().GetSceneLoader();
}
detail::World& TheWorld() {
    return Engine::Current().GetWorld();
}
}  // namespace

AsyncOperation* SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    // The requested name travels beside the entry, so it is still at hand when no entry was found.
    return Loader().Load(Loader().FindEntry(name), name, mode);
}

AsyncOperation* SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Loader().Load(Loader().FindEntry(buildIndex), std::to_string(buildIndex), mode);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // The operation is dropped, so a caller that needs progress or the result must use
    // LoadSceneAsync.
    LoadSceneAsync(name, mode);
}
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    LoadSceneAsync(buildIndex, mode);
}

AsyncOperation* SceneManager::UnloadSceneAsync(const Scene& scene) {
    detail::SceneData* data = TheWorld().FindScene(scene.handle);
    // A scene that is still staging is refused like an unknown one, and so is one marked survive,
    // even when loaded.
    if (!data || !data->loaded || data->survive) return nullptr;
    return Loader().Unload(*data);
}

AsyncOperation* SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::GetActiveScene() {
    detail::SceneData* active = TheWorld().ActiveScene();
    return active ? active->Handle() : Scene{};
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    detail::SceneData* data = TheWorld().FindScene(scene.handle);
    // The same three conditions as for unloading; on false the active scene stays as it was.
    if (!data || !data->loaded || data->survive) return false;
    TheWorld().SetActiveScene(data);
    return true;
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    // The first match in load order wins. A negative index matches nothing, even a scene that
    // itself stores a negative buildIndex.
    for (detail::SceneData* s : TheWorld().LoadedScenes())
        if (s->buildIndex == buildIndex && buildIndex >= 0) return s->Handle();
    return Scene{};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (detail::SceneData* s : TheWorld().LoadedScenes())
        if (s->name == name) return s->Handle();
    return Scene{};
}

int SceneManager::sceneCount() {
    return static_cast<int>(TheWorld().LoadedScenes().size());
}

Scene SceneManager::GetSceneAt(int index) {
    const auto& scenes = TheWorld().LoadedScenes();
    // Checked as signed numbers before the cast: with two scenes loaded, 0 and 1 are valid, while
    // -1 and 2 give an invalid handle.
    if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene{};
    return scenes[static_cast<std::size_t>(index)]->Handle();
}

int SceneManager::sceneCountInBuildSettings() {
    return Loader().BuildCount();
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const detail::SceneLoader::Entry* entry = Loader().FindEntry(buildIndex);
    return entry ? entry->name : std::string();
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Loader().sceneLoaded;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return Loader().sceneUnloaded;
}
Event<Scene>& SceneManager::sceneStaged() {
    return Loader().sceneStaged;
}

void SceneManager::RegisterBuilder(std::string name, int buildIndex, std::function<void(Scene&)> builder) {
    // The entry is filled by position: a builder scene has an empty path, a file scene an empty
    // builder.
    Loader().Register({std::move(name), buildIndex, {}, std::move(builder)});
}

void SceneManager::RegisterFile(std::string name, int buildIndex, std::filesystem::path path) {
    Loader().Register({std::move(name), buildIndex, std::move(path), {}});
}

}  // namespace platform
