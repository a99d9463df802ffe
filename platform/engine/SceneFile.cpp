#include "platform/engine/SceneFile.h"

#include <deque>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ReferenceCodec.h"
#include "platform/engine/detail/World.h"
#include "platform/runtime/Log.h"

namespace platform {

using JsonTree = nlohmann::ordered_json;
using IdTable = std::unordered_map<std::string, GameObject*>;

namespace detail {

Object* ResolveReference(const JsonTree& in, JsonReadContext& context, const TypeInfo* wanted) {
    (void)wanted;
    if (in.is_null()) return nullptr;
    if (!in.is_object()) context.Fail("expected a reference ({\"$ref\": id} or {\"$asset\": path}) or null");
    if (auto ref = in.find("$ref"); ref != in.end()) {
        auto* scene = dynamic_cast<SceneReadContext*>(&context);
        if (!scene || !scene->ids) context.Fail("a reference can only be read from a scene or prefab file");
        std::string id = ref->is_string() ? ref->get<std::string>() : ref->dump();
        auto it = scene->ids->find(id);
        if (it == scene->ids->end()) context.Fail("no object with id '" + id + "'");
        GameObject* go = it->second;
        if (auto comp = in.find("component"); comp != in.end()) {
            std::string typeName = comp->get<std::string>();
            const auto* binding = ComponentRegistry::Find(typeName);
            for (Component* c : go->Components())
                if (c->Type() &&
                    (c->Type()->fullName == typeName || (binding && c->Type()->IsAssignableTo(*binding->type))))
                    return c;
            context.Fail("object '" + id + "' has no component '" + typeName + "'");
        }
        return go;
    }
    if (auto asset = in.find("$asset"); asset != in.end()) {
        std::string path = asset->get<std::string>();
        AssetDatabase* database = AssetDatabase::Current();
        Object* found = database ? database->LoadObject(path, wanted) : nullptr;
        if (!found) context.Fail("no asset '" + path + "'");
        return found;
    }
    context.Fail("expected a reference ({\"$ref\": id} or {\"$asset\": path}) or null");
}

}  // namespace detail

namespace {

Vector3 ReadVector(const JsonTree& v, Vector3 fallback) {
    if (v.is_array() && v.size() >= 3) return Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    if (v.is_object()) return Vector3(v.value("x", fallback.x), v.value("y", fallback.y), v.value("z", fallback.z));
    return fallback;
}

void ApplyTransform(Transform& t, const JsonTree& json) {
    if (auto p = json.find("position"); p != json.end()) t.SetLocalPosition(ReadVector(*p, t.LocalPosition()));
    if (auto r = json.find("rotation"); r != json.end()) {
        if (r->is_object() && r->contains("w")) {
            t.SetLocalRotation(Quaternion((*r)["x"].get<float>(), (*r)["y"].get<float>(), (*r)["z"].get<float>(),
                                          (*r)["w"].get<float>()));
        } else {
            t.SetLocalEulerAngles(ReadVector(*r, Vector3::Zero()));
        }
    }
    if (auto s = json.find("scale"); s != json.end()) t.SetLocalScale(ReadVector(*s, t.LocalScale()));
}

std::string IdOf(const JsonTree& node) {
    auto id = node.find("id");
    if (id == node.end()) return "";
    return id->is_string() ? id->get<std::string>() : id->dump();
}

// One build: every object first, then every component's fields, so that a
// reference may point at an object later in the file.
class SceneBuild {
public:
    SceneBuild(detail::World& world, detail::SceneData& scene) : world_(world), scene_(scene) {}

    GameObject* Node(const JsonTree& node, Transform* parent, IdTable& ids, const std::string& label) {
        if (node.contains("prefab")) return PrefabNode(node, parent, ids, label);
        std::string id = IdOf(node);
        GameObject& go = world_.CreateObject(node.value("name", std::string("New Game Object")), &scene_, parent);
        if (!id.empty()) {
            if (!ids.emplace(id, &go).second) Log::Error("[Scene] Duplicate object id '" + id + "' in '" + label + "'");
        }
        go.SetTag(node.value("tag", std::string("Untagged")));
        go.SetLayer(node.value("layer", 0));
        world_.SetStagedActive(go, node.value("active", true));
        if (auto t = node.find("transform"); t != node.end()) ApplyTransform(go.GetTransform(), *t);
        if (auto comps = node.find("components"); comps != node.end())
            for (const JsonTree& c : *comps) AddComponent(go, c, ids, label, id);
        if (auto children = node.find("children"); children != node.end())
            for (const JsonTree& child : *children) Node(child, &go.GetTransform(), ids, label);
        return &go;
    }

    GameObject* Prefab(const JsonTree& document, Transform* parent, const std::string& label) {
        const JsonTree* root = &document;
        if (auto objects = document.find("objects"); objects != document.end()) {
            if (!objects->is_array() || objects->empty()) {
                Log::Error("[Scene] Prefab '" + label + "' has no object");
                return nullptr;
            }
            root = &(*objects)[0];
        }
        tables_.emplace_back();
        return Node(*root, parent, tables_.back(), label);
    }

    void ReadFields() {
        for (auto& p : pending_) {
            JsonReadReport report;
            SceneReadContext context(JsonStyle::Framework, &report);
            context.ids = p.ids;
            try {
                p.binding->readFields(*p.component, *p.fields, context);
            } catch (const std::exception& e) {
                report.errors.push_back({"", e.what()});
            }
            for (const auto& member : report.unknownMembers)
                Log::Error("[Scene] Unknown field '" + member + "' of '" + std::string(p.binding->type->fullName) +
                           "' on object '" + p.objectId + "' in '" + p.label + "'");
            for (const auto& issue : report.errors)
                Log::Error("[Scene] Bad field '" + issue.path + "' of '" + std::string(p.binding->type->fullName) +
                           "' on object '" + p.objectId + "' in '" + p.label + "': " + issue.message);
        }
        pending_.clear();
    }

private:
    struct PendingFields {
        Component* component;
        const ComponentRegistry::Binding* binding;
        const JsonTree* fields;
        const IdTable* ids;
        std::string label;
        std::string objectId;
    };

    void AddComponent(GameObject& go, const JsonTree& c, IdTable& ids, const std::string& label,
                      const std::string& id) {
        std::string type = c.value("type", std::string());
        if (type == TypeOf<Transform>().fullName) return;
        const ComponentRegistry::Binding* binding = ComponentRegistry::Find(type);
        if (!binding) {
            Log::Error("[Scene] Unknown component '" + type + "' in '" + label + "#" + id + "'");
            return;
        }
        Component* target = nullptr;
        for (Component* existing : go.Components())
            if (existing->Type() == binding->type && overriding_) target = existing;
        if (!target) target = &go.AddComponent(binding->create(), binding->type, binding->callbacks);
        if (auto enabled = c.find("enabled"); enabled != c.end())
            world_.SetStagedEnabled(*target, enabled->get<bool>());
        if (auto fields = c.find("fields"); fields != c.end() && binding->readFields)
            pending_.push_back({target, binding, &*fields, &ids, label, id});
    }

    GameObject* PrefabNode(const JsonTree& node, Transform* parent, IdTable& ids, const std::string& label) {
        std::string path = node["prefab"].get<std::string>();
        const JsonTree* document = LoadPrefab(path);
        if (!document) return nullptr;
        GameObject* root = Prefab(*document, parent, path);
        if (!root) return nullptr;
        std::string id = IdOf(node);
        if (!id.empty()) ids.emplace(id, root);
        if (auto overrides = node.find("overrides"); overrides != node.end()) {
            if (overrides->is_object()) {
                Override(*root, *overrides, ids, label, id);
            } else {
                for (const JsonTree& o : *overrides) Override(*root, o, ids, label, id);
            }
        }
        return root;
    }

    void Override(GameObject& root, const JsonTree& o, IdTable& ids, const std::string& label, const std::string& id) {
        GameObject* target = &root;
        if (auto path = o.find("path"); path != o.end()) {
            Transform* t = root.GetTransform().Find(path->get<std::string>());
            if (!t) {
                Log::Error("[Scene] Override path '" + path->get<std::string>() + "' not found in prefab on object '" +
                           id + "' in '" + label + "'");
                return;
            }
            target = &t->GetGameObject();
        }
        if (auto v = o.find("name"); v != o.end()) target->SetName(v->get<std::string>());
        if (auto v = o.find("tag"); v != o.end()) target->SetTag(v->get<std::string>());
        if (auto v = o.find("layer"); v != o.end()) target->SetLayer(v->get<int>());
        if (auto v = o.find("active"); v != o.end()) world_.SetStagedActive(*target, v->get<bool>());
        if (auto v = o.find("transform"); v != o.end()) ApplyTransform(target->GetTransform(), *v);
        if (auto comps = o.find("components"); comps != o.end()) {
            overriding_ = true;
            for (const JsonTree& c : *comps) AddComponent(*target, c, ids, label, id);
            overriding_ = false;
        }
    }

    const JsonTree* LoadPrefab(const std::string& path) {
        AssetDatabase* database = AssetDatabase::Current();
        platform::Prefab* prefab = database ? database->Load<platform::Prefab>(path) : nullptr;
        if (!prefab) {
            Log::Error("[Scene] Prefab '" + path + "' not found");
            return nullptr;
        }
        return &prefab->Document();
    }

    detail::World& world_;
    detail::SceneData& scene_;
    std::deque<IdTable> tables_;
    std::vector<PendingFields> pending_;
    bool overriding_ = false;
};

}  // namespace

bool SceneFile::Parse(std::string_view text, std::string_view label, JsonTree& out) {
    try {
        out = JsonTree::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        Log::Error("[Scene] Could not parse '" + std::string(label) + "' at line " + std::to_string(line) +
                   ", column " + std::to_string(column) + ": " + e.what());
        return false;
    }
}

bool SceneFile::BuildFromFile(const std::filesystem::path& file, detail::SceneData& scene) {
    std::string label = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("[Scene] Could not open '" + file.string() + "'");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    JsonTree document;
    if (!Parse(text.str(), label, document)) return false;
    return Build(document, label, scene);
}

bool SceneFile::Build(const JsonTree& document, std::string_view label, detail::SceneData& scene) {
    std::string name(label);
    try {
        if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
            Log::Error("[Scene] '" + name + "' is not a scene: it needs an \"objects\" array");
            return false;
        }
        SceneBuild build(Engine::Current().GetWorld(), scene);
        IdTable ids;
        for (const JsonTree& node : document["objects"]) build.Node(node, nullptr, ids, name);
        build.ReadFields();
        return true;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("[Scene] '" + name + "' has a malformed object: " + e.what());
        return false;
    }
}

GameObject* SceneFile::BuildPrefab(const JsonTree& document, std::string_view label, detail::SceneData& scene) {
    try {
        SceneBuild build(Engine::Current().GetWorld(), scene);
        GameObject* root = build.Prefab(document, nullptr, std::string(label));
        build.ReadFields();
        return root;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("[Scene] Prefab '" + std::string(label) + "' has a malformed object: " + e.what());
        return nullptr;
    }
}

}  // namespace platform
