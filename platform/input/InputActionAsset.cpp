/*
 * Builds an asset of maps, actions and bindings from JSON text, then finds and switches those
 * actions by name or id. FromJson adds all of a map's actions before it reads that map's bindings,
 * because a binding is attached by looking up its action in the map. Wrong fields end in a
 * FormatError that says where they were found. Enable and Disable pass from asset to map to
 * action, and Disable watches for its own object being destroyed on the way.
 */
#include "platform/input/InputActionAsset.h"

#include <nlohmann/json.hpp>

#include "platform/input/InputSystem.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// Returns "" for an absent optional field. A field that is present must be a string even when
// optional, so a null or a number still throws.
std::string Text(const Json& object, const char* key, const std::string& where, bool required = true) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) throw FormatError(where + ": missing '" + key + "'");
        return "";
    }
    if (!it->is_string()) throw FormatError(where + ": '" + key + "' must be a string");
    return it->get<std::string>();
}

// Only a JSON true or false counts: 0, 1 and "true" throw, and the fallback applies only when the
// key is absent.
bool Flag(const Json& object, const char* key, bool fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) throw FormatError(where + ": '" + key + "' must be a bool");
    return it->get<bool>();
}

// The match is exact, so "button" in lower case throws.
InputActionType TypeOf(const std::string& type, const std::string& where) {
    if (type == "Value") return InputActionType::Value;
    if (type == "Button") return InputActionType::Button;
    if (type == "PassThrough") return InputActionType::PassThrough;
    throw FormatError(where + ": 'type' must be Value, Button or PassThrough, not '" + type + "'");
}

void ReadBindings(const Json& list, InputActionMap& map) {
    // Points into an action's binding vector, at the composite that the following parts fill in. A
    // later AddBinding may move that vector's elements, so the pointer is set anew after each one.
    InputBinding* composite = nullptr;
    int number = 0;
    for (const Json& b : list) {
        // Counts from 0 and includes composite parts: a composite with four parts takes 0 to 4,
        // and the next binding is 5.
        const std::string where = "map '" + map.Name() + "' binding " + std::to_string(number++);
        if (!b.is_object()) throw FormatError(where + " must be a JSON object");
        const std::string actionName = Text(b, "action", where);
        InputAction* action = map.FindAction(actionName);
        if (!action) throw FormatError(where + ": no action '" + actionName + "' in the map");
        const std::string path = Text(b, "path", where);
        const std::string name = Text(b, "name", where, false);
        // Errors raised inside without a place, such as an unknown part name, get the map and
        // binding number from the handlers below.
        try {
            if (Flag(b, "isPartOfComposite", false, where)) {
                if (!composite) throw FormatError("a composite part without its composite");
                InputControl control = InputControl::Parse(path);
                if (name == "up") {
                    composite->up = control;
                } else if (name == "down") {
                    composite->down = control;
                } else if (name == "left") {
                    composite->left = control;
                } else if (name == "right") {
                    composite->right = control;
                } else {
                    throw FormatError("composite part '" + name + "' is not up, down, left or right");
                }
                // A part lives only inside its composite and is not added as a binding. The
                // composite stays open, so parts may come in any order, and a repeated part
                // replaces the earlier one.
                continue;
            }
            InputBinding binding;
            binding.name = name;
            binding.path = path;
            binding.isComposite = Flag(b, "isComposite", false, where);
            if (binding.isComposite) {
                if (path != "2DVector" && path != "Dpad")
                    throw FormatError("composite '" + path + "' is not a 2DVector");
            } else {
                binding.control = InputControl::Parse(path);
                if (b.contains("deadZone")) {
                    // Indexing a const object requires the key to exist, which the contains check
                    // has just established.
                    const Json& z = b["deadZone"];
                    StickDeadZone zone;
                    // Each bound falls back to its default on its own: {"min": 0.2} gives 0.2 to
                    // 0.925, while {"min": 0.95} fails below because max stays 0.925.
                    zone.min = z.value("min", zone.min);
                    zone.max = z.value("max", zone.max);
                    if (!(zone.min >= 0 && zone.max > zone.min)) throw FormatError("'deadZone' needs 0 <= min < max");
                    binding.deadZone = zone;
                }
            }
            action->AddBinding(std::move(binding));
            // The address is taken after the add, since the stored element is the one to fill, not
            // the local. A plain binding closes the composite, so a part that follows it is an
            // error.
            composite = action->Bindings().back().isComposite ? &action->Bindings().back() : nullptr;
        } catch (const FormatError& error) {
            throw FormatError(where + ": " + error.what());
        } catch (const Json::exception& error) {
            // A deadZone that is not an object, or a bound that is not a number, raises the
            // library's own exception; it is turned into the type used for other format errors.
            throw FormatError(where + ": " + error.what());
        }
    }
}

}  // namespace

InputActionMap::InputActionMap(std::string name, std::string id) : name_(std::move(name)), id_(std::move(id)) {}

InputActionMap::~InputActionMap() = default;

// Does not check for duplicates; FromJson does that before calling. The returned reference
// survives later additions, because the vector holds pointers and the action itself does not move.
InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string id) {
    actions_.push_back(std::make_unique<InputAction>(std::move(name), type, std::move(id)));
    actions_.back()->map_ = this;
    return *actions_.back();
}

// The first match in order of addition wins. The empty-id test keeps an empty query from matching
// an action merely because it has no id.
InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    for (const auto& a : actions_)
        if (a->Name() == nameOrId || (!a->Id().empty() && a->Id() == nameOrId)) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    // A canceled listener may destroy the asset; stop touching it then.
    WeakRef<InputActionMap> self(this);
    // self is tested before actions_ is touched, since the member is gone once the map is
    // destroyed. Indexing with a fresh size also tolerates a listener that changes the list, which
    // iterators would not.
    for (std::size_t i = 0; self && i < actions_.size(); ++i) actions_[i]->Disable();
}

bool InputActionMap::Enabled() const {
    for (const auto& a : actions_)
        if (a->Enabled()) return true;
    return false;
}

InputActionAsset::~InputActionAsset() = default;

InputActionMap& InputActionAsset::AddMap(std::string name, std::string id) {
    maps_.push_back(std::make_unique<InputActionMap>(std::move(name), std::move(id)));
    return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfMissing) const {
    for (const auto& m : maps_)
        if (m->Name() == nameOrId || (!m->Id().empty() && m->Id() == nameOrId)) return m.get();
    if (throwIfMissing) throw ArgumentError("No action map '" + std::string(nameOrId) + "' in asset '" + name_ + "'");
    return nullptr;
}

// Splits at the first slash, so "A/B/C" looks for action "B/C" in map "A". Without a slash the
// maps are searched in order and the first hit wins. A missing map is not reported separately: it
// ends in the same error as a missing action, naming the whole path.
InputAction* InputActionAsset::FindAction(std::string_view path, bool throwIfMissing) const {
    InputAction* found = nullptr;
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        if (InputActionMap* map = FindActionMap(path.substr(0, slash))) found = map->FindAction(path.substr(slash + 1));
    } else {
        for (const auto& m : maps_)
            if ((found = m->FindAction(path))) break;
    }
    if (!found && throwIfMissing)
        throw ArgumentError("No action '" + std::string(path) + "' in asset '" + name_ + "'");
    return found;
}

void InputActionAsset::Enable() {
    for (const auto& m : maps_) m->Enable();
}

// Uses the same guard as InputActionMap::Disable, one level up: a listener run by one map may
// destroy the asset, and with it maps_.
void InputActionAsset::Disable() {
    WeakRef<InputActionAsset> self(this);
    for (std::size_t i = 0; self && i < maps_.size(); ++i) maps_[i]->Disable();
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw FormatError(error.what());
    }
    if (!json.is_object()) throw FormatError("input actions must be a JSON object");
    // Held by unique_ptr from the start, so a throw further down frees the partly built asset.
    auto asset = std::make_unique<InputActionAsset>();
    asset->name_ = Text(json, "name", "input actions", false);
    auto maps = json.find("maps");
    if (maps == json.end() || !maps->is_array()) throw FormatError("input actions: 'maps' must be an array");
    for (const Json& m : *maps) {
        if (!m.is_object()) throw FormatError("a map must be a JSON object");
        const std::string mapName = Text(m, "name", "map");
        // The lookup covers ids too, so a map named like an earlier map's id is also refused.
        if (asset->FindActionMap(mapName)) throw FormatError("duplicate map '" + mapName + "'");
        InputActionMap& map = asset->AddMap(mapName, Text(m, "id", "map '" + mapName + "'", false));
        // A map without "actions" or "bindings" reads as having empty lists, whereas a missing
        // "maps" is an error.
        for (const Json& a : m.value("actions", Json::array())) {
            const std::string where = "map '" + mapName + "' action";
            if (!a.is_object()) throw FormatError(where + " must be a JSON object");
            const std::string actionName = Text(a, "name", where);
            const std::string actionWhere = "action '" + mapName + "/" + actionName + "'";
            if (map.FindAction(actionName)) throw FormatError("duplicate " + actionWhere);
            InputAction& action = map.AddAction(actionName, TypeOf(Text(a, "type", actionWhere), actionWhere),
                                                Text(a, "id", actionWhere, false));
            action.initialStateCheck = Flag(a, "initialStateCheck", true, actionWhere);
        }
        ReadBindings(m.value("bindings", Json::array()), map);
    }
    return asset;
}

InputActionAsset& InputActionAsset::LoadFromSettings(std::string_view name) {
    return InputSystem::Current().Settings(name);
}

}  // namespace platform
