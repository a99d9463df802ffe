#pragma once
// Loading and unloading scenes, and the notifications around them.
//
// Scenes come from the build list (content/scenes/build.json; index 0 is
// "InitializationServiceScene"), from files registered with RegisterFile, or from
// builders registered in code. Loads queue and run one at a time in the scene
// phase, never in the frame of the request and over at least two frames:
//   1. read and parse the file (or run the builder) into a staging scene whose
//      objects stay inactive; progress 0.9. A file that does not parse logs its
//      name and position and ends the load with the current scene untouched.
//   2. next frame (Single only): flush pending destroys, destroy everything
//      outside the DontDestroyOnLoad scene, raise sceneUnloaded;
//   3. one batch (Awake/OnEnable) over the new objects;
//   4. (Single) set the active scene and reset timeSinceLevelLoad;
//   5. raise sceneLoaded;
//   6. progress 1, isDone, completed.
// Start of the new objects runs in the next frame.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/Event.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

struct SceneManager {
    // Null for a name or index not in the build list, with the error
    // "[SceneManager] Scene '{0}' is not in the build list".
    static AsyncOperation* LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation* LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // The same queued load, without the operation.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects in the scene phase and raises sceneUnloaded.
    // Null when the scene is not loaded.
    static AsyncOperation* UnloadSceneAsync(const Scene& scene);
    static AsyncOperation* UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    // False when the scene is not loaded.
    static bool SetActiveScene(const Scene& scene);
    // The loaded scene with that build index or name; an invalid handle if none.
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneByName(std::string_view name);
    // Loaded scenes in load order (the DontDestroyOnLoad scene not included).
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static int sceneCountInBuildSettings();
    // The name of the build list's scene at that index, loaded or not; empty
    // when the list has none there.
    static std::string GetSceneNameByBuildIndex(int buildIndex);

    // Listeners that throw are logged and the others still run.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    // Raised at the end of a load's first frame with the staged (still inactive)
    // scene, for work that belongs to that frame, such as baking a navigation
    // mesh from its objects.
    static Event<Scene>& sceneStaged();

    // A scene built in code: the builder creates its objects with
    // GameObject::Create during the load's first frame.
    static void RegisterBuilder(std::string name, int buildIndex, std::function<void(Scene&)> builder);
    // A scene file outside the build list (a path relative to the content
    // folder, or absolute).
    static void RegisterFile(std::string name, int buildIndex, std::filesystem::path path);
};

}  // namespace platform
