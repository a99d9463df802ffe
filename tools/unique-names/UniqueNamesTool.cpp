// hf-unique-names: the unique-name pass over a scene file. Every loot
// container under the loot root whose unique name is empty is named
// "loot_" + (count of names + 1), every such door under the door root
// "door_" + (count + 1); the names already set count and are never given
// twice. The saves and the tutorial rely on these names.
//
//   hf-unique-names --scene content/scenes/X.json --loot-root lootRoot --door-root doorRoot [--out Y.json]
//   hf-unique-names --scene X.json --loot-root lootRoot --door-root doorRoot --clear   (empties every name)
//   hf-unique-names --scene X.json --loot-root lootRoot --list                         (the loot names, sorted)
//
// Which components are containers and doors comes from the game's own types.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameTypes.h"
#include "game/locations/doors/DoorObject.h"
#include "game/loot/BoxTrigger.h"
#include "platform/runtime/TypeInfo.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kNameField = "uniqueName";

// Handles one kind of component, in one of two sequences: Collect and then Name, or CollectAll and
// then Clear. It keeps pointers to the "fields" objects inside the scene, so the tree above them
// must not gain or lose members or elements in between: ordered_json stores them in vectors, which
// may move their contents. The registry and the type are held by reference and must outlive the
// pass.
struct Pass {
    Pass(const platform::TypeRegistry& registry, const platform::TypeInfo& of, std::string namePrefix)
        : types(registry), kind(of), prefix(std::move(namePrefix)) {}

    const platform::TypeRegistry& types;
    const platform::TypeInfo& kind;
    std::string prefix;
    std::vector<Json*> unnamed;
    std::vector<std::string> names;

    // A type name the registry does not know is simply not of the kind; derived types count as the
    // kind.
    bool IsKind(const std::string& typeName) const {
        const platform::TypeInfo* type = types.FindFull(typeName);
        return type && type->IsAssignableTo(kind);
    }
    void Collect(Json& node) {
        if (node.contains("components"))
            for (Json& component : node["components"]) {
                // The object check comes first because value() throws on anything else.
                if (!component.is_object() || !IsKind(component.value("type", ""))) continue;
                Json& fields = component["fields"];
                // operator[] adds a null when "fields" is missing; it becomes an empty object so
                // that a name can be read from it and written to it.
                if (!fields.is_object()) fields = Json::object();
                const std::string name = fields.value(kNameField, "");
                if (name.empty())
                    unnamed.push_back(&fields);
                else
                    names.push_back(name);
            }
        // Descends the whole subtree, so the root's own components and those at any depth are
        // included.
        if (node.contains("children"))
            for (Json& child : node["children"]) Collect(child);
    }
    // Fills gaps in the numbering only by chance. With loot_1 and loot_3 set and two containers
    // unnamed, the first tries 3, which is taken, and gets loot_4; the second starts at 4 and gets
    // loot_5, while loot_2 stays unused.
    void Name() {
        std::set<std::string> taken(names.begin(), names.end());
        for (Json* fields : unnamed) {
            // names grows with each name given, so the starting number moves on as well.
            std::size_t n = names.size() + 1;
            while (taken.count(prefix + std::to_string(n))) ++n;
            const std::string name = prefix + std::to_string(n);
            (*fields)[kNameField] = name;
            names.push_back(name);
            taken.insert(name);
        }
    }
    void Clear() {
        // Collect put the named ones aside; clearing needs them all again.
        for (Json* fields : all_) (*fields)[kNameField] = "";
    }
    // Takes every component of the kind, named or not, and leaves unnamed and names untouched.
    void CollectAll(Json& node) {
        if (node.contains("components"))
            for (Json& component : node["components"])
                if (component.is_object() && IsKind(component.value("type", ""))) {
                    if (!component["fields"].is_object()) component["fields"] = Json::object();
                    all_.push_back(&component["fields"]);
                }
        if (node.contains("children"))
            for (Json& child : node["children"]) CollectAll(child);
    }

private:
    std::vector<Json*> all_;
};

// Searches depth first, a node before its children, and returns the first match as a pointer into
// the scene, or null. An empty id would match a node without one, so main skips empty roots before
// calling.
Json* FindNode(Json& nodes, const std::string& id) {
    for (Json& node : nodes) {
        if (node.value("id", "") == id) return &node;
        if (node.contains("children"))
            if (Json* found = FindNode(node["children"], id)) return found;
    }
    return nullptr;
}

} // namespace

// Collects under both roots before it changes a name or writes, so an unknown root id ends the run
// with the scene file untouched.
int main(int argc, char** argv) {
    CLI::App app{"The unique-name pass over a scene file"};
    std::string scenePath, lootRoot, doorRoot, outPath;
    bool clear = false, list = false;
    app.add_option("--scene", scenePath, "the scene file")->required();
    app.add_option("--loot-root", lootRoot, "id of the object over the loot containers");
    app.add_option("--door-root", doorRoot, "id of the object over the doors");
    app.add_option("--out", outPath, "where to write the scene (default: the scene file itself)");
    app.add_flag("--clear", clear, "empty every unique name under the roots");
    app.add_flag("--list", list, "print the loot names, sorted");
    CLI11_PARSE(app, argc, argv);

    std::ifstream in(scenePath);
    if (!in) {
        std::cerr << "hf-unique-names: cannot read " << scenePath << "\n";
        return 1;
    }
    Json scene;
    try {
        scene = Json::parse(in);
    } catch (const std::exception& error) {
        std::cerr << "hf-unique-names: " << scenePath << " is not a scene file: " << error.what() << "\n";
        return 1;
    }
    if (!scene.contains("objects") || !scene["objects"].is_array()) {
        std::cerr << "hf-unique-names: " << scenePath << " has no object list\n";
        return 1;
    }

    platform::TypeRegistry types;
    // Has to come before collecting, since IsKind looks up the scene's type names in this
    // registry.
    game::RegisterGameTypes(types);
    Pass loot{types, platform::TypeOf<game::BoxTrigger>(), "loot_"};
    Pass doors{types, platform::TypeOf<game::DoorObject>(), "door_"};
    // Holds references, so copying a Root in the loop still fills the loot and doors passes
    // themselves.
    struct Root {
        const std::string& id;
        Pass& pass;
    };
    for (const Root root : {Root{lootRoot, loot}, Root{doorRoot, doors}}) {
        if (root.id.empty()) continue;
        Json* node = FindNode(scene["objects"], root.id);
        if (!node) {
            std::cerr << "hf-unique-names: " << scenePath << " has no object \"" << root.id << "\"\n";
            return 1;
        }
        if (clear)
            root.pass.CollectAll(*node);
        else
            root.pass.Collect(*node);
    }

    // Returns before naming and writing: only names already set are printed, and the file stays as
    // it is.
    if (list) {
        std::vector<std::string> names = loot.names;
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) std::cout << name << "\n";
        return 0;
    }
    if (clear) {
        loot.Clear();
        doors.Clear();
    } else {
        loot.Name();
        doors.Name();
    }
    // Opening empties the target, which may be the scene file itself; by now the scene is fully
    // parsed in memory.
    std::ofstream out(outPath.empty() ? scenePath : outPath);
    // ordered_json keeps the members in the order they were read, so the rewritten file keeps its
    // layout of keys.
    out << scene.dump(1) << "\n";
    // Also catches a failed open, because writing to a stream that did not open leaves it in the
    // failed state.
    if (!out) {
        std::cerr << "hf-unique-names: cannot write " << (outPath.empty() ? scenePath : outPath) << "\n";
        return 1;
    }
    std::cout << "Named " << loot.unnamed.size() << " loot containers and " << doors.unnamed.size() << " doors\n";
    return 0;
}
