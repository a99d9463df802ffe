/*
 * Builds an AnimatorController from JSON text, turning names into hashes and indices that the
 * animator can use directly. FromJson tries the Plain reading first and falls back to Tree, which
 * parses the whole document and checks it piece by piece. Tree works in order of dependency:
 * parameters and states come first, because the default state, the transitions and their
 * conditions are resolved to indices into them. Input that fails a check ends in a FormatError,
 * and the half-built controller is discarded with its unique_ptr.
 */
#include "platform/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "platform/animation/detail/ControllerReadings.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// The reference points into object, so it is good only while object lives. where becomes the start
// of the message and tells its reader which element is meant.
const Json& Field(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw FormatError(where + ": missing '" + key + "'");
    return *it;
}

std::string Text(const Json& value, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty()) throw FormatError(where + " must be a non-empty string");
    return value.get<std::string>();
}

float Number(const Json& value, const std::string& where) {
    if (!value.is_number()) throw FormatError(where + " must be a number");
    return value.get<float>();
}

void CheckKeys(const Json& object, std::initializer_list<const char*> known, const std::string& where) {
    // Callers run this before reading the element, so a value of the wrong kind gives a
    // FormatError instead of a library type error, and a misspelt optional field fails instead of
    // quietly leaving its default.
    if (!object.is_object()) throw FormatError(where + " must be a JSON object");
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (!found) throw FormatError(where + ": unknown field '" + key + "'");
    }
}

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string name) {
    // The game's files take the one-pass reading; the tree reading decides the rest.
    if (auto controller = detail::ControllerReadings::Plain(text, name)) return controller;
    // Reached when the first reading returns null. name was not moved into that call because it is
    // still needed here.
    return detail::ControllerReadings::Tree(text, std::move(name));
}

namespace detail {

// Keeps each condition on a value that Animator::Holds reads for its mode: If and IfNot look at
// the bool, Equals and NotEqual at the int. That is why a Float takes only Greater and Less.
bool ControllerReadings::ModeSuits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (mode) {
        case M::If:
        case M::IfNot: return type == T::Bool || type == T::Trigger;
        case M::Greater:
        case M::Less: return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual: return type == T::Int;
    }
    return false;
}

// Lays the transitions in one list, any-state ones first, and indexes the rest by source state.
// With two any-state transitions and three others from states 0, 1 and 0, the others get indices
// 2, 3 and 4, so byState_ holds {2, 4} for state 0 and {3} for state 1. File order is kept within
// each group and decides which transition Animate tries first. states_ must be complete, and each
// from in fromStates a valid index, before this runs.
void ControllerReadings::SetTransitions(AnimatorController& c, std::vector<AnimatorTransition> fromAny,
                                        std::vector<AnimatorTransition> fromStates) {
    c.anyCount_ = static_cast<int>(fromAny.size());
    c.transitions_ = std::move(fromAny);
    c.byState_.resize(c.states_.size());
    for (auto& transition : fromStates) {
        // The current size is the index the transition is about to get, so it is taken before the
        // push.
        c.byState_[transition.from].push_back(static_cast<int>(c.transitions_.size()));
        c.transitions_.push_back(std::move(transition));
    }
}

std::unique_ptr<AnimatorController> ControllerReadings::Tree(std::string_view text, std::string name) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw FormatError(error.what());
    }
    CheckKeys(json, {"parameters", "defaultState", "states", "transitions"}, "controller");
    auto controller = std::make_unique<AnimatorController>();
    controller->SetName(std::move(name));
    AnimatorController& c = *controller;

    // "states" is left out because it is required and gets its own, stricter check below.
    for (const char* list : {"parameters", "transitions"})
        if (json.contains(list) && !json[list].is_array())
            throw FormatError(std::string("controller: '") + list + "' must be an array");
    if (json.contains("parameters")) {
        for (const Json& p : json["parameters"]) {
            CheckKeys(p, {"name", "type", "default"}, "parameter");
            AnimatorControllerParameter parameter;
            parameter.name = Text(Field(p, "name", "parameter"), "parameter 'name'");
            const std::string where = "parameter '" + parameter.name + "'";
            auto type = EnumNames<AnimatorControllerParameterType>::Parse(Text(Field(p, "type", where), where + " 'type'"));
            if (!type) throw FormatError(where + ": 'type' must be Float, Int, Bool or Trigger");
            parameter.type = *type;
            parameter.nameHash = AnimatorHash(parameter.name);
            if (p.contains("default")) {
                const Json& d = p["default"];
                if (parameter.type == AnimatorControllerParameterType::Float) {
                    parameter.defaultFloat = Number(d, where + " 'default'");
                } else if (parameter.type == AnimatorControllerParameterType::Int) {
                    // To the parser 3.0 is a floating-point number, so it is refused here, while 3
                    // passes.
                    if (!d.is_number_integer()) throw FormatError(where + " 'default' must be a whole number");
                    parameter.defaultInt = d.get<int>();
                } else {
                    if (!d.is_boolean()) throw FormatError(where + " 'default' must be a bool");
                    parameter.defaultBool = d.get<bool>();
                }
            }
            // The map stores the index the parameter is about to take. Uniqueness is judged by
            // hash, so two different names with one hash are refused as well; a lookup could not
            // tell them apart.
            if (!c.parameterByHash_.emplace(parameter.nameHash, static_cast<int>(c.parameters_.size())).second)
                throw FormatError("duplicate " + where);
            c.parameters_.push_back(std::move(parameter));
        }
    }

    const Json& states = Field(json, "states", "controller");
    if (!states.is_array() || states.empty()) throw FormatError("controller: 'states' must be a non-empty array");
    for (const Json& s : states) {
        CheckKeys(s, {"name", "tag", "speed", "clip"}, "state");
        AnimatorState state;
        state.name = Text(Field(s, "name", "state"), "state 'name'");
        const std::string where = "state '" + state.name + "'";
        state.nameHash = AnimatorHash(state.name);
        state.fullPathHash = AnimatorHash("Base Layer." + state.name);
        if (s.contains("tag")) {
            if (!s["tag"].is_string()) throw FormatError(where + " 'tag' must be a string");
            state.tag = s["tag"].get<std::string>();
        }
        state.tagHash = AnimatorHash(state.tag);
        if (s.contains("speed")) state.speed = Number(s["speed"], where + " 'speed'");
        if (s.contains("clip")) {
            try {
                // The state's name serves as the clip's default name. An error is thrown again
                // with the state in front, since the clip reader does not know which state it is
                // reading for.
                state.clip = AnimationClip::FromJson(s["clip"], state.name);
            } catch (const FormatError& error) {
                throw FormatError(where + ": " + error.what());
            }
        }
        int index = static_cast<int>(c.states_.size());
        if (!c.stateByHash_.emplace(state.nameHash, index).second) throw FormatError("duplicate " + where);
        // A second key for the same index, so a state can be asked for as "Swing" or as "Base
        // Layer.Swing".
        c.stateByHash_.emplace(state.fullPathHash, index);
        c.states_.push_back(std::move(state));
    }
    if (json.contains("defaultState")) {
        std::string initial = Text(json["defaultState"], "controller 'defaultState'");
        // Resolved only now that the states are all in the map, so the default may name any of
        // them whatever its position.
        c.defaultState_ = c.FindState(AnimatorHash(initial));
        if (c.defaultState_ < 0) throw FormatError("controller: 'defaultState' names no state: '" + initial + "'");
    }

    // Gathered apart because any-state transitions may stand anywhere in the file but have to lead
    // the final list.
    std::vector<AnimatorTransition> fromAny, fromStates;
    if (json.contains("transitions")) {
        int number = 0;
        for (const Json& t : json["transitions"]) {
            // Transitions have no name, so messages count them from 0 in file order.
            const std::string where = "transition " + std::to_string(number++);
            CheckKeys(t, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"}, where);
            AnimatorTransition transition;
            std::string from = Text(Field(t, "from", where), where + " 'from'");
            std::string to = Text(Field(t, "to", where), where + " 'to'");
            // "Any" is a reserved word here: from keeps its negative default, which marks an
            // any-state transition. A state of that name can be a source only by its full path,
            // "Base Layer.Any".
            if (from != "Any") {
                transition.from = c.FindState(AnimatorHash(from));
                if (transition.from < 0) throw FormatError(where + ": 'from' names no state: '" + from + "'");
            }
            transition.to = c.FindState(AnimatorHash(to));
            if (transition.to < 0) throw FormatError(where + ": 'to' names no state: '" + to + "'");
            if (t.contains("conditions")) {
                if (!t["conditions"].is_array()) throw FormatError(where + ": 'conditions' must be an array");
                for (const Json& k : t["conditions"]) {
                    CheckKeys(k, {"parameter", "mode", "threshold"}, where + " condition");
                    std::string parameter = Text(Field(k, "parameter", where), where + " condition 'parameter'");
                    AnimatorCondition condition;
                    condition.parameter = c.FindParameter(AnimatorHash(parameter));
                    if (condition.parameter < 0)
                        throw FormatError(where + ": condition names no parameter: '" + parameter + "'");
                    auto mode = EnumNames<AnimatorConditionMode>::Parse(Text(Field(k, "mode", where), where + " 'mode'"));
                    if (!mode) throw FormatError(where + ": unknown condition mode");
                    condition.mode = *mode;
                    // Checked at load because Holds picks the value to compare by mode and does
                    // not test the pairing again.
                    if (!ModeSuits(condition.mode, c.parameters_[condition.parameter].type))
                        throw FormatError(where + ": mode does not suit parameter '" + parameter + "'");
                    if (k.contains("threshold")) condition.threshold = Number(k["threshold"], where + " 'threshold'");
                    transition.conditions.push_back(condition);
                }
            }
            // Counted in lengths of the source state, not in seconds: 0.75 is three quarters of
            // the way through. Being present is what matters, so an exit time of 0 still counts as
            // one.
            if (t.contains("exitTime")) transition.exitTime = Number(t["exitTime"], where + " 'exitTime'");
            if (t.contains("duration")) {
                transition.duration = Number(t["duration"], where + " 'duration'");
                // Zero is allowed and makes the switch immediate in StartTransition.
                if (transition.duration < 0) throw FormatError(where + ": 'duration' must be >= 0");
            }
            if (t.contains("canTransitionToSelf")) {
                if (!t["canTransitionToSelf"].is_boolean())
                    throw FormatError(where + ": 'canTransitionToSelf' must be a bool");
                transition.canTransitionToSelf = t["canTransitionToSelf"].get<bool>();
            }
            // With neither, Holds would be true at every evaluation, and the source state would be
            // left as soon as its transitions were tried.
            if (transition.conditions.empty() && !transition.exitTime)
                throw FormatError(where + ": needs a condition or an exit time");
            (transition.from < 0 ? fromAny : fromStates).push_back(std::move(transition));
        }
    }
    SetTransitions(c, std::move(fromAny), std::move(fromStates));
    return controller;
}

}  // namespace detail

void AnimatorController::RegisterKind(AssetDatabase& database) {
    // The name comes from the load context, as the JSON form has no field for it.
    database.Loaders().Add<AnimatorController>({".controller.json"}, [](const AssetLoadContext& context) {
        return FromJson(context.ReadText(), context.name);
    });
}

int AnimatorController::FindParameter(int hash) const {
    auto it = parameterByHash_.find(hash);
    return it == parameterByHash_.end() ? -1 : it->second;
}

int AnimatorController::FindState(int hash) const {
    // Takes the hash of either the short name or the full path. The -1 for a miss is what Tree
    // turns into an error and Animator into a warning.
    auto it = stateByHash_.find(hash);
    return it == stateByHash_.end() ? -1 : it->second;
}

}  // namespace platform
