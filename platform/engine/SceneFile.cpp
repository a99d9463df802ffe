/*
 * Turns scene and prefab JSON into live objects in the engine's world. SceneBuild works in two
 * passes: Node creates objects, components and id tables depth first and queues the fields of
 * listed components, then ReadFields reads the queue, with references resolved through
 * ResolveReference. Queue entries point into the JSON documents and the id tables, so both must
 * stay alive until ReadFields is done. A malformed structure is thrown and ends the build with one
 * log line, while a bad component field is logged and the build goes on.
 */
#include "platform/engine/SceneFile.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <fstream>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/codec/Json.h"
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

// "$ref" is tried before "$asset", so it wins if both are present. The code after each
// context.Fail call relies on that call not returning, since it goes on to use what was just
// tested.
Object* ResolveReference(const JsonTree& in, JsonReadContext& context, const TypeInfo* wanted) {
    (void)wanted;
    if (in.is_null()) return nullptr;
    if (!in.is_object()) context.Fail("expected a reference ({\"$ref\": id} or {\"$asset\": path}) or null");
    if (auto ref = in.find("$ref"); ref != in.end()) {
        // The id table travels in the derived context, so a read with any other context cannot
        // resolve object ids.
        auto* scene = dynamic_cast<SceneReadContext*>(&context);
        if (!scene || !scene->ids) context.Fail("a reference can only be read from a scene or prefab file");
        // An unquoted id is compared by its JSON text, as IdOf does: {"$ref": 12} and {"$ref":
        // "12"} both look for "12".
        std::string id = ref->is_string() ? ref->get<std::string>() : ref->dump();
        auto it = scene->ids->find(id);
        if (it == scene->ids->end()) context.Fail("no object with id '" + id + "'");
        GameObject* go = it->second;
        if (auto comp = in.find("component"); comp != in.end()) {
            std::string typeName = comp->get<std::string>();
            const auto* binding = ComponentRegistry::Find(typeName);
            // The first component in the object's order wins if its own type has the name or is
            // assignable to the type registered under it. A base type's name can therefore find a
            // derived component, and an unregistered name can match only exactly.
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
        // Without a current database the asset counts as missing and fails below.
        Object* found = database ? database->LoadObject(path, wanted) : nullptr;
        if (!found) context.Fail("no asset '" + path + "'");
        return found;
    }
    context.Fail("expected a reference ({\"$ref\": id} or {\"$asset\": path}) or null");
}

}  // namespace detail

namespace {

// Takes [x, y, z], ignoring further elements, or an object whose missing axes come from fallback:
// {"y": 2} over (1, 1, 1) gives (1, 2, 1). Any other form, such as a two-element array, gives the
// fallback without an error. An axis that is not a number makes the JSON library throw, which
// Guarded reports.
Vector3 ReadVector(const JsonTree& v, Vector3 fallback) {
    if (v.is_array() && v.size() >= 3) return Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    if (v.is_object()) return Vector3(v.value("x", fallback.x), v.value("y", fallback.y), v.value("z", fallback.z));
    return fallback;
}

// An absent member leaves the current value alone, so an override can move a prefab's object and
// keep its rotation and scale.
void ApplyTransform(Transform& t, const JsonTree& json) {
    if (auto p = json.find("position"); p != json.end()) t.SetLocalPosition(ReadVector(*p, t.LocalPosition()));
    if (auto r = json.find("rotation"); r != json.end()) {
        // The "w" member tells a quaternion from Euler angles.
        if (r->is_object() && r->contains("w")) {
            t.SetLocalRotation(Quaternion((*r)["x"].get<float>(), (*r)["y"].get<float>(), (*r)["z"].get<float>(),
                                          (*r)["w"].get<float>()));
        } else {
            // Missing axes become 0 and do not keep the current angle: {"y": 90} gives (0, 90, 0).
            t.SetLocalEulerAngles(ReadVector(*r, Vector3::Zero()));
        }
    }
    if (auto s = json.find("scale"); s != json.end()) t.SetLocalScale(ReadVector(*s, t.LocalScale()));
}

// An empty result stands for no id; the callers then make no entry in the id table.
std::string IdOf(const JsonTree& node) {
    auto id = node.find("id");
    if (id == node.end()) return "";
    return id->is_string() ? id->get<std::string>() : id->dump();
}

// For parsed text the default case is the numbers. The value is shown because its kind alone would
// not explain the refusal: "expected an integer, found the number 1.5".
std::string KindOf(const JsonTree& v) {
    switch (v.type()) {
        case JsonTree::value_t::null:
            return "null";
        case JsonTree::value_t::boolean:
            return "a boolean";
        case JsonTree::value_t::string:
            return "a string";
        case JsonTree::value_t::array:
            return "an array";
        case JsonTree::value_t::object:
            return "an object";
        default:
            return "the number " + v.dump();
    }
}

// A member that is not of the kind the format gives it: the object's place in the file
// ("objects[2].children[0]"), the member, and what was found.
struct Malformed {
    std::string row;
    // Empty when the object as a whole is at fault; LogMalformed then leaves this part out of the
    // message.
    std::string field;
    std::string message;
};

[[noreturn]] void FailMember(const JsonTree& value, const std::string& row, std::string_view field,
                             std::string_view expected) {
    throw Malformed{row, std::string(field), "expected " + std::string(expected) + ", found " + KindOf(value)};
}

// Only an absent member gives the fallback. A member that is present must have the right kind, so
// an explicit null is an error; the three readers below keep the same rule.
std::string TextMember(const JsonTree& object, std::string_view key, std::string fallback, const std::string& row) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) FailMember(*it, row, key, "a string");
    return it->get<std::string>();
}

int IntMember(const JsonTree& object, std::string_view key, int fallback, const std::string& row) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    // The range is checked before get<int>, which would narrow without complaint. The parser
    // stores non-negative integers as unsigned, so 3000000000 takes the unsigned branch and fails
    // there, and a value beyond the signed 64-bit range is not misread as negative. 2.0 is a
    // floating-point number and fails too.
    if (!it->is_number_integer() ||
        (it->is_number_unsigned() ? it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)
                                  : (it->get<std::int64_t>() < INT32_MIN || it->get<std::int64_t>() > INT32_MAX)))
        FailMember(*it, row, key, "an integer");
    return it->get<int>();
}

bool BoolMember(const JsonTree& object, std::string_view key, bool fallback, const std::string& row) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) FailMember(*it, row, key, "true or false");
    return it->get<bool>();
}

// The array under key, or null when absent.
const JsonTree* ListMember(const JsonTree& object, std::string_view key, const std::string& row) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_array()) FailMember(*it, row, key, "an array");
    // Points into object, so it is good only while the document lives unchanged.
    return &*it;
}

// An empty parent adds no dot: "objects" with index 2 gives "objects[2]", and that as parent with
// "children" and 0 gives "objects[2].children[0]".
std::string Row(const std::string& parent, std::string_view list, std::size_t index) {
    return (parent.empty() ? std::string() : parent + ".") + std::string(list) + "[" + std::to_string(index) + "]";
}

// One build: every object first, then every component's fields, so that a
// reference may point at an object later in the file.
class SceneBuild {
public:
    // Keeps references only, so the world and the scene must outlive the build.
    SceneBuild(detail::World& world, detail::SceneData& scene) : world_(world), scene_(scene) {}

    // row: where node is in its file ("objects[2].children[0]"), for errors.
    GameObject* Node(const JsonTree& node, Transform* parent, IdTable& ids, const std::string& label,
                     const std::string& row, int depth = 1) {
        if (!node.is_object()) throw Malformed{row, "", "expected an object, found " + KindOf(node)};
        // label_ and row_ follow the object being built, so that an error without a place of its
        // own can still be located. They are put back only on a normal return; after a throw they
        // must still describe the failing object when Guarded logs it.
        const std::string outerLabel = std::exchange(label_, label);
        const std::string outerRow = std::exchange(row_, row);
        // Tested before anything is created for this node, which also bounds the recursion. Depth
        // starts at 1, so exactly kMaxObjectDepth levels are accepted and the next one is refused.
        if (depth > SceneFile::kMaxObjectDepth) {
            // The row would name every level; the id is enough to find it.
            row_.clear();
            const std::string id = IdOf(node);
            throw Malformed{"", "", "objects nest deeper than " + std::to_string(SceneFile::kMaxObjectDepth) + " levels" +
                                        (id.empty() ? std::string() : " (object '" + id + "')")};
        }
        // Such a node is replaced by the prefab's root, so the depth is passed on unchanged.
        // Besides "prefab", only its "id" and "overrides" are read; other changes to the root have
        // to go through an override.
        if (node.contains("prefab")) {
            GameObject* root = PrefabNode(node, parent, ids, label, depth);
            label_ = outerLabel;
            row_ = outerRow;
            return root;
        }
        std::string id = IdOf(node);
        GameObject& go = world_.CreateObject(TextMember(node, "name", "New Game Object", row), &scene_, parent);
        if (!id.empty()) {
            // emplace keeps the first entry, so references go to the first object with the id. The
            // later one is still built.
            if (!ids.emplace(id, &go).second) Log::Error("[Scene] Duplicate object id '" + id + "' in '" + label + "'");
        }
        go.SetTag(TextMember(node, "tag", "Untagged", row));
        go.SetLayer(IntMember(node, "layer", 0, row));
        world_.SetStagedActive(go, BoolMember(node, "active", true, row));
        if (auto t = node.find("transform"); t != node.end()) ApplyTransform(go.GetTransform(), *t);
        // Comes after "transform", so where both give a position, rotation or scale, the one in
        // "rect" stands.
        if (auto r = node.find("rect"); r != node.end()) ApplyRect(go, *r, ids, label, id);
        if (const JsonTree* comps = ListMember(node, "components", row))
            for (std::size_t i = 0; i < comps->size(); ++i)
                AddComponent(go, (*comps)[i], ids, label, id, Row(row, "components", i));
        // Children share this object's id table, so an id has to be unique in the whole file and
        // not just among siblings.
        if (const JsonTree* children = ListMember(node, "children", row))
            for (std::size_t i = 0; i < children->size(); ++i)
                Node((*children)[i], &go.GetTransform(), ids, label, Row(row, "children", i), depth + 1);
        label_ = outerLabel;
        row_ = outerRow;
        return &go;
    }

    // Runs step; an object that is malformed (or nested too deep) stops it with one error
    // naming the file, the prefab it is in, the object's row and the field. False then; the
    // objects built so far are left to the caller.
    template <class Step>
    bool Guarded(const std::string& file, Step&& step) {
        try {
            step();
            return true;
        } catch (const Malformed& e) {
            LogMalformed(file, e);
        } catch (const nlohmann::json::exception& e) {
            // "[json.exception.type_error.302] type must be ...": the tag means nothing to a reader.
            std::string message = e.what();
            if (const auto close = message.find("] "); message.starts_with("[json.") && close != std::string::npos)
                message.erase(0, close + 2);
            // An exception of the JSON library knows no row, so the one Node left in row_ is used.
            LogMalformed(file, Malformed{row_, "", message});
        }
        return false;
    }

    // Takes a document with an "objects" array, of which only the first element is built, or a
    // bare object node. A document that is not an object has no "objects" to find and is refused
    // by Node. Null means the list was unusable, which is logged and not thrown.
    GameObject* Prefab(const JsonTree& document, Transform* parent, const std::string& label, int depth = 1) {
        const JsonTree* root = &document;
        if (auto objects = document.find("objects"); objects != document.end()) {
            if (!objects->is_array() || objects->empty()) {
                Log::Error("[Scene] Prefab '" + label + "' has no object");
                return nullptr;
            }
            root = &(*objects)[0];
        }
        // Each instance of a prefab gets a table of its own, so two instances of one prefab, or a
        // prefab and the scene around it, can use the same ids without clashing.
        tables_.emplace_back();
        return Node(*root, parent, tables_.back(), label, root == &document ? std::string() : "objects[0]", depth);
    }

    // Call it after the last Node of the build, because a reference to an object not yet in its
    // table fails. Entries run in the order they were queued, so an override's fields are read
    // after those the prefab gave the same component.
    void ReadFields() {
        for (auto& p : pending_) ReadComponentFields(p);
        pending_.clear();
    }

private:
    // Everything but the strings and the flag is borrowed. For an override, ids is the table of
    // the file that holds the override, not the prefab's, so its references name objects of that
    // outer file.
    struct PendingFields {
        Component* component;
        const ComponentRegistry::Binding* binding;
        const JsonTree* fields;
        const IdTable* ids;
        std::string label;
        std::string objectId;
        // A "rect" member: its pose members belong to the Transform, not to the fields.
        bool rect = false;
    };

    static void ReadComponentFields(const PendingFields& p) {
        JsonReadReport report;
        SceneReadContext context(JsonStyle::Framework, &report);
        context.ids = p.ids;
        try {
            p.binding->readFields(*p.component, *p.fields, context);
        } catch (const std::exception& e) {
            // Whatever stops one component's read becomes an entry in its report, so the remaining
            // components are still read. The path is empty because the exception does not give
            // one.
            report.errors.push_back({"", e.what()});
        }
        for (const auto& member : report.unknownMembers) {
            // ApplyRect hands over the whole "rect" object, so the pose members may be reported as
            // unknown although ApplyTransform has already used them.
            if (p.rect && (member == "position" || member == "rotation" || member == "scale")) continue;
            Log::Error("[Scene] Unknown field '" + member + "' of '" + std::string(p.binding->type->fullName) +
                       "' on object '" + p.objectId + "' in '" + p.label + "'");
        }
        for (const auto& issue : report.errors)
            Log::Error("[Scene] Bad field '" + issue.path + "' of '" + std::string(p.binding->type->fullName) +
                       "' on object '" + p.objectId + "' in '" + p.label + "': " + issue.message);
    }

    // The "rect" form of a UI object: the RectTransform's fields, plus the
    // Transform's rotation and scale (x and y of its position follow the rect).
    void ApplyRect(GameObject& go, const JsonTree& rect, const IdTable& ids, const std::string& label,
                   const std::string& id) {
        if (!rect.is_object()) throw Malformed{row_, "rect", "expected an object, found " + KindOf(rect)};
        // Done before the binding is looked up, so the pose is applied even if the rect
        // component's type is not registered.
        ApplyTransform(go.GetTransform(), rect);
        const ComponentRegistry::Binding* binding = ComponentRegistry::Find(kRectTransformType);
        if (!binding || !binding->readFields) {
            Log::Error("[Scene] Unknown component '" + std::string(kRectTransformType) + "' in '" + label + "#" + id + "'");
            return;
        }
        // A component that is already there is filled in, so an override of a prefab's rect does
        // not add a second one. Its fields are read here at once and do not wait in the queue for
        // ReadFields.
        Component* target = nullptr;
        for (Component* existing : go.Components())
            if (existing->Type() == binding->type) target = existing;
        if (!target) target = &go.AddComponent(binding->create(), binding->type, binding->callbacks);
        // Read in place: a copy of every UI object's rect without its pose was a visible share of a load.
        ReadComponentFields({target, binding, &rect, &ids, label, id, true});
    }

    static constexpr std::string_view kRectTransformType = "Platform.UI.RectTransform";

    // The prefab is named only if label_ differs from the file. A full message reads: '[Scene]
    // 'main.json' has a malformed object in prefab 'ui/panel' at objects[0].children[1], field
    // 'layer': expected an integer, found a string'.
    void LogMalformed(const std::string& file, const Malformed& e) const {
        std::string where = label_.empty() || label_ == file ? std::string() : " in prefab '" + label_ + "'";
        if (!e.row.empty()) where += " at " + e.row;
        if (!e.field.empty()) where += ", field '" + e.field + "'";
        Log::Error("[Scene] '" + file + "' has a malformed object" + where + ": " + e.message);
    }

    void AddComponent(GameObject& go, const JsonTree& c, IdTable& ids, const std::string& label,
                      const std::string& id, const std::string& row) {
        if (!c.is_object()) throw Malformed{row, "", "expected a component object, found " + KindOf(c)};
        std::string type = TextMember(c, "type", "", row);
        // An object has its Transform from the start, so such an entry is skipped whole, fields
        // included. The pose comes from the "transform" or "rect" member.
        if (type == TypeOf<Transform>().fullName) return;
        const ComponentRegistry::Binding* binding = ComponentRegistry::Find(type);
        // An unknown type costs only this component; the object and its other components are still
        // built.
        if (!binding) {
            Log::Error("[Scene] Unknown component '" + type + "' in '" + label + "#" + id + "'");
            return;
        }
        // Only an override fills in a component the prefab already has.
        Component* target = nullptr;
        // The match is on the exact type, and if the object has several, the last is taken. In an
        // ordinary list two entries of one type give two components.
        if (overriding_)
            for (Component* existing : go.Components())
                if (existing->Type() == binding->type) target = existing;
        if (!target) target = &go.AddComponent(binding->create(), binding->type, binding->callbacks);
        // Touched only when given, so an override that leaves it out does not switch a disabled
        // component back on.
        if (c.contains("enabled")) world_.SetStagedEnabled(*target, BoolMember(c, "enabled", true, row));
        if (auto fields = c.find("fields"); fields != c.end() && binding->readFields)
            pending_.push_back({target, binding, &*fields, &ids, label, id});
    }

    // Null when the prefab contains itself, cannot be loaded or has no object. Those cases are
    // logged and the rest of the file is still built, whereas a malformed object inside the prefab
    // throws and ends the whole build.
    GameObject* PrefabNode(const JsonTree& node, Transform* parent, IdTable& ids, const std::string& label,
                           int depth) {
        std::string path = TextMember(node, "prefab", "", row_);
        // The chain holds just the prefabs that enclose this node, so using one prefab twice side
        // by side is allowed, while A within B within A is caught here before it recurses without
        // end.
        if (std::find(prefabChain_.begin(), prefabChain_.end(), path) != prefabChain_.end()) {
            Log::Error("[Scene] Prefab '" + path + "' contains itself (object '" + IdOf(node) + "' in '" + label + "')");
            return nullptr;
        }
        // A prefab whose root is another prefab adds no object level, so the
        // chain of prefabs being built is bounded on its own.
        if (prefabChain_.size() >= static_cast<std::size_t>(SceneFile::kMaxObjectDepth)) {
            row_.clear();
            throw Malformed{"", "", "prefabs nest deeper than " + std::to_string(SceneFile::kMaxObjectDepth) +
                                        " levels (prefab '" + path + "')"};
        }
        const JsonTree* document = LoadPrefab(path);
        if (!document) return nullptr;
        prefabChain_.push_back(path);
        // The path becomes the label for everything inside, so errors there name the prefab and
        // not the outer file.
        GameObject* root = Prefab(*document, parent, path, depth);
        prefabChain_.pop_back();
        if (!root) return nullptr;
        std::string id = IdOf(node);
        // The node's id names the instance's root in the outer file's table. An id the root has
        // inside the prefab stays in the prefab's own table.
        if (!id.empty()) ids.emplace(id, root);
        if (auto overrides = node.find("overrides"); overrides != node.end()) {
            if (overrides->is_object()) {
                Override(*root, *overrides, ids, label, id);
            } else {
                // Overrides apply in list order, so a later one wins. A plain value such as a
                // number iterates once as itself and is refused by Override; null iterates as
                // empty and changes nothing.
                for (const JsonTree& o : *overrides) Override(*root, o, ids, label, id);
            }
        }
        return root;
    }

    void Override(GameObject& root, const JsonTree& o, IdTable& ids, const std::string& label, const std::string& id) {
        if (!o.is_object()) throw Malformed{row_, "overrides", "expected an override object, found " + KindOf(o)};
        GameObject* target = &root;
        if (auto path = o.find("path"); path != o.end()) {
            Transform* t = root.GetTransform().Find(path->get<std::string>());
            // A path that leads nowhere drops this one override; the instance and the other
            // overrides stay.
            if (!t) {
                Log::Error("[Scene] Override path '" + path->get<std::string>() + "' not found in prefab on object '" +
                           id + "' in '" + label + "'");
                return;
            }
            target = &t->GetGameObject();
        }
        // Each member is applied only if present, so the prefab's other values remain. The
        // fallbacks passed here therefore do not come into play.
        if (o.contains("name")) target->SetName(TextMember(o, "name", "", row_));
        if (o.contains("tag")) target->SetTag(TextMember(o, "tag", "", row_));
        if (o.contains("layer")) target->SetLayer(IntMember(o, "layer", 0, row_));
        if (o.contains("active")) world_.SetStagedActive(*target, BoolMember(o, "active", true, row_));
        if (auto v = o.find("transform"); v != o.end()) ApplyTransform(target->GetTransform(), *v);
        if (auto v = o.find("rect"); v != o.end()) ApplyRect(*target, *v, ids, label, id);
        if (const JsonTree* comps = ListMember(o, "components", row_)) {
            // Lets AddComponent fill in the components the prefab has already built. It is on only
            // for this list, so that objects built afterwards add their own components.
            overriding_ = true;
            for (std::size_t i = 0; i < comps->size(); ++i)
                AddComponent(*target, (*comps)[i], ids, label, id, Row(row_, "overrides.components", i));
            overriding_ = false;
        }
    }

    const JsonTree* LoadPrefab(const std::string& path) {
        AssetDatabase* database = AssetDatabase::Current();
        // The qualified name is needed because inside this class Prefab is the member function.
        platform::Prefab* prefab = database ? database->Load<platform::Prefab>(path) : nullptr;
        if (!prefab) {
            Log::Error("[Scene] Prefab '" + path + "' not found");
            return nullptr;
        }
        // Points into the loaded prefab. Queued fields keep pointing there, so the document must
        // not change or go before ReadFields.
        return &prefab->Document();
    }

    detail::World& world_;
    detail::SceneData& scene_;
    // A deque, because adding at its end leaves the existing tables where they are. Nested prefabs
    // add tables while outer Node calls hold references to earlier ones and pending_ holds
    // pointers; a vector could move them.
    std::deque<IdTable> tables_;
    std::vector<PendingFields> pending_;
    std::vector<std::string> prefabChain_;  // the prefabs being built, outermost first
    std::string label_;                     // the file of the object being built
    std::string row_;                       // the object being built
    bool overriding_ = false;
};

}  // namespace

// On a parse error it logs the position and returns false, leaving out as it was.
bool SceneFile::Parse(std::string_view text, std::string_view label, JsonTree& out) {
    try {
        out = Json::Parse(text);
        return true;
    } catch (const JsonParseError& e) {
        std::string where = e.path().empty() ? std::string() : " (field '" + e.path() + "')";
        Log::Error("[Scene] Could not parse '" + std::string(label) + "' at line " + std::to_string(e.line()) +
                   ", column " + std::to_string(e.column()) + where + ": " + e.detail());
        return false;
    }
}

bool SceneFile::BuildFromFile(const std::filesystem::path& file, detail::SceneData& scene) {
    std::string label = file.filename().string();
    // Binary mode keeps the size taken below equal to the bytes read; translated line ends would
    // make the read come up short.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("[Scene] Could not open '" + file.string() + "'");
        return false;
    }
    // Read in one piece: a string stream copies the text twice more.
    std::string text;
    in.seekg(0, std::ios::end);
    // tellg gives -1 on a failed stream. Raising that to 0 keeps it from becoming a huge unsigned
    // size, and the check after the read reports the failure.
    text.resize(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0, std::ios::beg);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in) {
        Log::Error("[Scene] Could not read '" + file.string() + "'");
        return false;
    }
    // Being local is enough: Build reads the queued fields before it returns, so no pointer into
    // the document is used later.
    JsonTree document;
    if (!Parse(text, label, document)) return false;
    return Build(document, label, scene);
}

bool SceneFile::Build(const JsonTree& document, std::string_view label, detail::SceneData& scene) {
    std::string name(label);
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        Log::Error("[Scene] '" + name + "' is not a scene: it needs an \"objects\" array");
        return false;
    }
    SceneBuild build(Engine::Current().GetWorld(), scene);
    return build.Guarded(name, [&] {
        // The queue points at this table, so ReadFields has to run inside the step, before ids
        // goes out of scope.
        IdTable ids;
        const JsonTree& objects = document["objects"];
        for (std::size_t i = 0; i < objects.size(); ++i) build.Node(objects[i], nullptr, ids, name, Row("", "objects", i));
        build.ReadFields();
    });
}

GameObject* SceneFile::BuildPrefab(const JsonTree& document, std::string_view label, detail::SceneData& scene) {
    SceneBuild build(Engine::Current().GetWorld(), scene);
    GameObject* root = nullptr;
    const bool built = build.Guarded(std::string(label), [&] {
        root = build.Prefab(document, nullptr, std::string(label));
        build.ReadFields();
    });
    // root may already be set when a later step throws, so built decides. Null also covers a
    // prefab without an object; fields that were merely logged as bad do not make the result null.
    return built ? root : nullptr;
}

}  // namespace platform
