#include "platform/engine/detail/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/codec/Json.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/detail/World.h"
#include "platform/runtime/Log.h"

namespace platform::detail {

SceneLoader::SceneLoader(Engine& engine, World& world) : engine_(engine), world_(world) {
    // Until the first load, objects go to an empty scene.
    SceneData& initial = world_.CreateScene("Untitled", -1, false);
    world_.MarkLoaded(initial);
    world_.SetActiveScene(&initial);
    ReadBuildList();
}

SceneLoader::~SceneLoader() = default;

void SceneLoader::ReadBuildList() {
    const auto& content = engine_.Options().contentDir;
    if (content.empty()) return;
    auto path = content / "scenes" / "build.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    const std::string where = "[SceneManager] Could not read the build list '" + path.string() + "'";
    nlohmann::ordered_json json;
    try {
        json = Json::Parse(text.str());
    } catch (const FormatError& e) {
        Log::Error(where + ": " + e.what());
        return;
    }
    auto scenes = json.is_object() ? json.find("scenes") : json.end();
    if (scenes == json.end() || !scenes->is_array()) {
        Log::Error(where + ": it needs a \"scenes\" array");
        return;
    }
    // A bad row is left out; the rows after it keep their build indices.
    for (std::size_t index = 0; index < scenes->size(); ++index) {
        const auto& item = (*scenes)[index];
        Entry entry;
        entry.buildIndex = static_cast<int>(index);
        if (item.is_string()) {
            entry.name = item.get<std::string>();
            entry.file = content / "scenes" / (entry.name + ".json");
        } else if (item.is_object() && item.contains("name") && item["name"].is_string() &&
                   (!item.contains("path") || item["path"].is_string())) {
            entry.name = item["name"].get<std::string>();
            entry.file = content / "scenes" / item.value("path", entry.name + ".json");
        } else {
            Log::Error(where + ": scenes[" + std::to_string(index) +
                       "] must be a scene name or {\"name\": text, \"path\": text}");
            continue;
        }
        entries_.push_back(std::move(entry));
    }
}

void SceneLoader::Register(Entry entry) {
    std::erase_if(entries_, [&](const Entry& e) {
        return e.name == entry.name || (entry.buildIndex >= 0 && e.buildIndex == entry.buildIndex);
    });
    if (!entry.file.empty() && entry.file.is_relative()) entry.file = engine_.Options().contentDir / entry.file;
    entries_.push_back(std::move(entry));
}

const SceneLoader::Entry* SceneLoader::FindEntry(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneLoader::Entry* SceneLoader::FindEntry(int buildIndex) const {
    if (buildIndex < 0) return nullptr;
    for (const auto& e : entries_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

int SceneLoader::BuildCount() const {
    int count = 0;
    for (const auto& e : entries_)
        if (e.buildIndex >= 0) count = std::max(count, e.buildIndex + 1);
    return count;
}

AsyncOperation* SceneLoader::Load(const Entry* entry, std::string_view requested, LoadSceneMode mode) {
    if (!entry) {
        Log::Error("[SceneManager] Scene '" + std::string(requested) + "' is not in the build list");
        return nullptr;
    }
    operations_.push_back(std::make_unique<AsyncOperation>());
    Pending p;
    p.op = operations_.back().get();
    p.entry = *entry;
    p.mode = mode;
    p.requestFrame = engine_.GetTime().FrameCount();
    queue_.push_back(std::move(p));
    return operations_.back().get();
}

AsyncOperation* SceneLoader::Unload(SceneData& scene) {
    operations_.push_back(std::make_unique<AsyncOperation>());
    Pending p;
    p.op = operations_.back().get();
    p.unload = true;
    p.unloadHandle = scene.handle;
    p.requestFrame = engine_.GetTime().FrameCount();
    queue_.push_back(std::move(p));
    return operations_.back().get();
}

void SceneLoader::RunPhase() {
    if (queue_.empty()) return;
    Pending& p = queue_.front();
    if (p.requestFrame >= engine_.GetTime().FrameCount()) return;
    if (p.unload) {
        RunUnload(p);
        Finish(p, false);
        queue_.pop_front();
        return;
    }
    if (p.stage == 0) {
        if (!Stage(p)) {
            Finish(p, true);
            queue_.pop_front();
            return;
        }
        p.stage = 1;
        p.op->progress = 0.9f;
        return;
    }
    Activate(p);
    Finish(p, false);
    queue_.pop_front();
}

bool SceneLoader::Stage(Pending& p) {
    SceneData& staged = world_.CreateScene(p.entry.name, p.entry.buildIndex, true);
    p.staged = &staged;
    bool ok = true;
    world_.SetCreationScene(&staged);
    try {
        if (p.entry.builder) {
            Scene handle = staged.Handle();
            p.entry.builder(handle);
        } else {
            ok = SceneFile::BuildFromFile(p.entry.file, staged);
        }
    } catch (const std::exception& e) {
        Log::Exception(e);
        ok = false;
    }
    if (ok) sceneStaged.Invoke(staged.Handle());
    world_.SetCreationScene(nullptr);
    if (!ok) {
        world_.RemoveScene(staged);
        p.staged = nullptr;
    }
    return ok;
}

void SceneLoader::Activate(Pending& p) {
    SceneData& staged = *p.staged;
    if (p.mode == LoadSceneMode::Single) {
        world_.FlushDestroys(engine_.GetTime().Time());
        std::vector<SceneData*> leaving;
        for (SceneData* s : world_.LoadedScenes())
            if (s != &staged && !s->survive) leaving.push_back(s);
        std::vector<Scene> handles;
        for (SceneData* s : leaving) handles.push_back(s->Handle());
        world_.DestroyScenesObjects(
            [&](const SceneData& s) { return std::find(leaving.begin(), leaving.end(), &s) != leaving.end(); });
        for (SceneData* s : leaving) world_.RemoveScene(*s);
        for (const Scene& s : handles) sceneUnloaded.Invoke(s);
    }
    world_.MarkLoaded(staged);
    world_.SetCreationScene(&staged);
    world_.ActivateStagedScene(staged);
    world_.SetCreationScene(nullptr);
    if (p.mode == LoadSceneMode::Single || !world_.ActiveScene()) {
        world_.SetActiveScene(&staged);
        engine_.GetTime().ResetLevelLoadTime();
    }
    sceneLoaded.Invoke(staged.Handle(), p.mode);
}

void SceneLoader::RunUnload(Pending& p) {
    SceneData* scene = world_.FindScene(p.unloadHandle);
    if (!scene || !scene->loaded) return;
    Scene handle = scene->Handle();
    world_.DestroyScenesObjects([&](const SceneData& s) { return &s == scene; });
    world_.RemoveScene(*scene);
    sceneUnloaded.Invoke(handle);
}

void SceneLoader::Finish(Pending& p, bool failed) {
    p.op->failed = failed;
    if (!failed) p.op->progress = 1.0f;
    p.op->isDone = true;
    p.op->completed.Invoke(*p.op);
}

}  // namespace platform::detail
