// The one-pass reading of a controller (see ControllerReadings.h). It takes the
// documented form with each member at most once and every value of its type;
// members may come in any order. It makes the same checks as the tree reading
// and gives up where that one would throw, so the tree reading can say why.

#include <climits>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/detail/ControllerReadings.h"
#include "platform/codec/detail/PlainJsonCursor.h"

namespace platform::detail {

namespace {

// A clip's fields; its object is made only once the whole text has been taken.
struct PlainClip {
    std::optional<std::string> name;  // the state's name when absent
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;  // in file order
};

// A transition before its names are looked up: states and parameters may come after it.
struct PendingTransition {
    // Its from, to and condition parameter indexes stay -1 until Resolve fills them in.
    AnimatorTransition transition;
    bool fromAny = false;
    int fromHash = 0;
    int toHash = 0;
    // Entry i belongs to transition.conditions[i], so the two lists must grow together.
    std::vector<int> parameterHashes;  // of its conditions
};

// Marks a member as seen; false when it was seen before (the tree keeps only the last).
bool Once(unsigned& seen, unsigned member) {
    if (seen & member) return false;
    seen |= member;
    return true;
}

// Tests the range before the callers narrow the value to int: 3000000000 is whole but above
// INT_MAX (2147483647), so it is refused.
bool FitsInt(const PlainNumber& number) {
    return number.whole && number.integer >= INT_MIN && number.integer <= INT_MAX;
}

// Collects a controller's data without making a controller or clip. Read drives the cursor through
// the text, and a handler for each kind of object consumes exactly one value or returns false,
// which ends the whole reading. The public members are complete only after Read returns true;
// after false they may be half filled and must be dropped.
class PlainControllerReader {
public:
    explicit PlainControllerReader(std::string_view text) : cursor_(text) {}

    bool Read();

    std::vector<AnimatorControllerParameter> parameters;
    std::unordered_map<int, int> parameterByHash;
    std::vector<AnimatorState> states;  // their clips still to make
    // An empty entry is a state without a clip. Each state adds one entry, so an index into states
    // also fits here.
    std::vector<std::optional<PlainClip>> clips;  // of states, in their order
    // Holds two keys for a state, its short name hash and its full path hash, both leading to the
    // same index.
    std::unordered_map<int, int> stateByHash;
    int defaultState = 0;
    std::vector<AnimatorTransition> fromAny;
    std::vector<AnimatorTransition> fromStates;

private:
    bool Parameter();
    bool State();
    bool Clip(PlainClip& clip);
    bool Event(PlainClip& clip);
    bool Arg(MessageArg& arg);
    bool Transition();
    bool Condition(PendingTransition& pending);
    bool Resolve(PendingTransition& pending);

    bool NonEmpty(std::string& out) { return cursor_.String(out) && !out.empty(); }
    bool Float(float& out) {
        PlainNumber number;
        if (!cursor_.Number(number)) return false;
        out = number.AsFloat();
        return true;
    }
    int FindState(int hash) const {
        auto it = stateByHash.find(hash);
        return it == stateByHash.end() ? -1 : it->second;
    }

    PlainJsonCursor cursor_;
    // Shared by the handlers and overwritten by the next name, so a value must be hashed or parsed
    // before another read uses it.
    std::string scratch_;  // names that are only hashed
    // Kept as text until the end, because defaultState may come before the states in the text.
    std::optional<std::string> defaultName_;
    std::vector<PendingTransition> pending_;
};

// Takes the text first and looks up names afterwards, so the four members can come in any order.
// An unknown or repeated member ends the reading.
bool PlainControllerReader::Read() {
    enum : unsigned { kParameters = 1, kDefault = 2, kStates = 4, kTransitions = 8 };
    unsigned seen = 0;
    const bool taken = cursor_.Object([&](std::string_view key) {
        if (key == "parameters") return Once(seen, kParameters) && cursor_.Array([&] { return Parameter(); });
        if (key == "defaultState") return Once(seen, kDefault) && NonEmpty(defaultName_.emplace());
        if (key == "states") return Once(seen, kStates) && cursor_.Array([&] { return State(); });
        if (key == "transitions") return Once(seen, kTransitions) && cursor_.Array([&] { return Transition(); });
        return false;
    });
    // Anything after the closing brace is refused, and so is a controller without states, which
    // would leave defaultState pointing at nothing.
    if (!taken || !cursor_.AtEnd() || states.empty()) return false;
    if (defaultName_) {
        // The lookup goes by hash, so "Base Layer.Idle" finds the state "Idle" as well. Without a
        // default name the index stays 0, the first state.
        defaultState = FindState(AnimatorHash(*defaultName_));
        if (defaultState < 0) return false;
    }
    for (PendingTransition& pending : pending_)
        if (!Resolve(pending)) return false;
    return true;
}

bool PlainControllerReader::Parameter() {
    enum : unsigned { kName = 1, kType = 2, kDefault = 4 };
    unsigned seen = 0;
    AnimatorControllerParameter parameter;
    // The default may be read before the type, so it is held here as a number or a bool and
    // checked against the type once the object is complete. At most one of the two is set.
    std::optional<PlainNumber> number;
    std::optional<bool> flag;
    const bool taken = cursor_.Object([&](std::string_view key) {
        if (key == "name") return Once(seen, kName) && NonEmpty(parameter.name);
        // The type name stays in scratch_ until the object ends; this works because no other
        // member of a parameter writes there.
        if (key == "type") return Once(seen, kType) && NonEmpty(scratch_);
        if (key != "default" || !Once(seen, kDefault)) return false;
        // Only the first character is looked at, to choose between Bool and Number. Any other kind
        // of value fails in Number.
        const char next = cursor_.Peek();
        if (next == 't' || next == 'f') return cursor_.Bool(flag.emplace());
        return cursor_.Number(number.emplace());
    });
    // Both bits must be set: a name without a type gives 1 instead of 3 and is refused.
    if (!taken || (seen & (kName | kType)) != (kName | kType)) return false;
    auto type = EnumNames<AnimatorControllerParameterType>::Parse(scratch_);
    if (!type) return false;
    parameter.type = *type;
    parameter.nameHash = AnimatorHash(parameter.name);
    using T = AnimatorControllerParameterType;
    // A Float takes any number, an Int only a whole one in range (1.5 is refused), and a Bool or
    // Trigger none. The flag branch is the reverse: true or false suits only Bool and Trigger.
    if (number) {
        if (parameter.type == T::Float)
            parameter.defaultFloat = number->AsFloat();
        else if (parameter.type == T::Int && FitsInt(*number))
            parameter.defaultInt = static_cast<int>(number->integer);
        else
            return false;
    } else if (flag) {
        if (parameter.type == T::Float || parameter.type == T::Int) return false;
        parameter.defaultBool = *flag;
    }
    // The size before the push is the new parameter's index. emplace fails when the hash is
    // already there, so a repeated name, or two names with the same hash, refuses the text.
    if (!parameterByHash.emplace(parameter.nameHash, static_cast<int>(parameters.size())).second) return false;
    parameters.push_back(std::move(parameter));
    return true;
}

// Reads one state and files it under both hashes. Only the name is required; a missing tag is
// hashed as empty text and a missing speed stays 1.
bool PlainControllerReader::State() {
    enum : unsigned { kName = 1, kTag = 2, kSpeed = 4, kClip = 8 };
    unsigned seen = 0;
    AnimatorState state;
    std::optional<PlainClip> clip;
    const bool taken = cursor_.Object([&](std::string_view key) {
        if (key == "name") return Once(seen, kName) && NonEmpty(state.name);
        if (key == "tag") return Once(seen, kTag) && cursor_.String(state.tag);
        if (key == "speed") return Once(seen, kSpeed) && Float(state.speed);
        if (key == "clip") return Once(seen, kClip) && Clip(clip.emplace());
        return false;
    });
    if (!taken || !(seen & kName)) return false;
    state.nameHash = AnimatorHash(state.name);
    state.fullPathHash = AnimatorHash("Base Layer." + state.name);
    state.tagHash = AnimatorHash(state.tag);
    const int index = static_cast<int>(states.size());
    // A second state with the same short name hash is refused, as lookups could not tell the two
    // apart.
    if (!stateByHash.emplace(state.nameHash, index).second) return false;
    // The result is ignored, so an entry already there wins. If a state named "Base Layer.Idle"
    // has index 0 and "Idle" follows at 1, that hash still leads to 0.
    stateByHash.emplace(state.fullPathHash, index);
    states.push_back(std::move(state));
    // Pushed even when empty, to keep clips in step with states.
    clips.push_back(std::move(clip));
    return true;
}

// Reads a clip's fields into plain values. All members are optional: without a length it is 0, and
// then only events at time 0 pass the last check.
bool PlainControllerReader::Clip(PlainClip& clip) {
    enum : unsigned { kName = 1, kLength = 2, kLoop = 4, kEvents = 8 };
    unsigned seen = 0;
    const bool taken = cursor_.Object([&](std::string_view key) {
        if (key == "name") return Once(seen, kName) && cursor_.String(clip.name.emplace());
        if (key == "loop") return Once(seen, kLoop) && cursor_.Bool(clip.loop);
        if (key == "events") return Once(seen, kEvents) && cursor_.Array([&] { return Event(clip); });
        if (key != "length" || !Once(seen, kLength)) return false;
        PlainNumber length;
        if (!cursor_.Number(length) || length.AsDouble() < 0 || !std::isfinite(length.AsDouble())) return false;
        clip.length = length.AsFloat();
        return true;
    });
    if (!taken) return false;
    // Checked after the object is complete, since events may come before length. An event exactly
    // at the end is accepted.
    for (const AnimationEvent& event : clip.events)
        if (event.time > clip.length) return false;
    return true;
}

// Events take no other member here (the tree reading ignores them).
bool PlainControllerReader::Event(PlainClip& clip) {
    enum : unsigned { kFunction = 1, kTime = 2, kArg = 4 };
    unsigned seen = 0;
    AnimationEvent event;
    const bool taken = cursor_.Object([&](std::string_view key) {
        if (key == "function") return Once(seen, kFunction) && NonEmpty(event.function);
        if (key == "arg") return Once(seen, kArg) && Arg(event.arg);
        if (key != "time" || !Once(seen, kTime)) return false;
        PlainNumber time;
        // Only the lower bound can be tested here; Clip compares the time with the length later.
        if (!cursor_.Number(time) || time.AsDouble() < 0) return false;
        event.time = time.AsFloat();
        return true;
    });
    if (!taken || !(seen & kFunction)) return false;
    clip.events.push_back(std::move(event));
    return true;
}

// A whole number is an int, any other number a float; or a string, a bool or null.
bool PlainControllerReader::Arg(MessageArg& arg) {
    switch (cursor_.Peek()) {
        // Null leaves arg as the new event had it.
        case 'n': return cursor_.Null();
        case 't':
        case 'f': return cursor_.Bool(arg.emplace<bool>());
        case '"': return cursor_.String(arg.emplace<std::string>());
        default: break;
    }
    PlainNumber number;
    if (!cursor_.Number(number)) return false;
    if (number.whole) {
        // A whole number too large for int refuses the text; it does not become a float.
        if (!FitsInt(number)) return false;
        arg = static_cast<int>(number.integer);
    } else {
        arg = number.AsFloat();
    }
    return true;
}

// Reads one transition and queues it in pending_ with names as hashes. Its states and parameters
// may not have been read yet, so a wrong name shows up only in Resolve.
bool PlainControllerReader::Transition() {
    enum : unsigned { kFrom = 1, kTo = 2, kConditions = 4, kExitTime = 8, kDuration = 16, kToSelf = 32 };
    unsigned seen = 0;
    PendingTransition pending;
    AnimatorTransition& t = pending.transition;
    const bool taken = cursor_.Object([&](std::string_view key) {
        if (key == "from") {
            if (!Once(seen, kFrom) || !NonEmpty(scratch_)) return false;
            // The source is recognized as "Any" by its text. Resolve then never looks up fromHash,
            // so a state with that name cannot be given as a source, though it can be a target.
            pending.fromAny = scratch_ == "Any";
            pending.fromHash = AnimatorHash(scratch_);
            return true;
        }
        if (key == "to") {
            if (!Once(seen, kTo) || !NonEmpty(scratch_)) return false;
            pending.toHash = AnimatorHash(scratch_);
            return true;
        }
        if (key == "conditions")
            return Once(seen, kConditions) && cursor_.Array([&] { return Condition(pending); });
        if (key == "exitTime") return Once(seen, kExitTime) && Float(t.exitTime.emplace());
        // The duration is read before it is compared, so a negative one ends the reading; a
        // missing one stays 0.
        if (key == "duration") return Once(seen, kDuration) && Float(t.duration) && t.duration >= 0;
        if (key == "canTransitionToSelf") return Once(seen, kToSelf) && cursor_.Bool(t.canTransitionToSelf);
        return false;
    });
    if (!taken || (seen & (kFrom | kTo)) != (kFrom | kTo)) return false;
    // An empty conditions array counts as no condition, so such a transition still needs an exit
    // time.
    if (t.conditions.empty() && !t.exitTime) return false;
    pending_.push_back(std::move(pending));
    return true;
}

// Reads one condition of a transition. Parameter and mode are required, while a missing threshold
// stays 0. Whether the mode fits the parameter is left to Resolve, which knows the parameter's
// type.
bool PlainControllerReader::Condition(PendingTransition& pending) {
    enum : unsigned { kParameter = 1, kMode = 2, kThreshold = 4 };
    unsigned seen = 0;
    AnimatorCondition condition;
    int parameterHash = 0;
    const bool taken = cursor_.Object([&](std::string_view key) {
        if (key == "parameter") {
            if (!Once(seen, kParameter) || !NonEmpty(scratch_)) return false;
            parameterHash = AnimatorHash(scratch_);
            return true;
        }
        if (key == "mode") {
            if (!Once(seen, kMode) || !NonEmpty(scratch_)) return false;
            auto mode = EnumNames<AnimatorConditionMode>::Parse(scratch_);
            if (!mode) return false;
            condition.mode = *mode;
            return true;
        }
        return key == "threshold" && Once(seen, kThreshold) && Float(condition.threshold);
    });
    if (!taken || (seen & (kParameter | kMode)) != (kParameter | kMode)) return false;
    // Both lists are pushed only after the checks, so they keep the same length for Resolve.
    pending.transition.conditions.push_back(condition);
    pending.parameterHashes.push_back(parameterHash);
    return true;
}

// Turns a transition's hashes into indexes once all states and parameters are known, and files it
// by source. For an any-state transition t.from stays -1. A failed lookup of a named source has
// already returned, so a negative t.from at the end can only mean any state.
bool PlainControllerReader::Resolve(PendingTransition& pending) {
    AnimatorTransition& t = pending.transition;
    if (!pending.fromAny && (t.from = FindState(pending.fromHash)) < 0) return false;
    if ((t.to = FindState(pending.toHash)) < 0) return false;
    for (std::size_t i = 0; i < t.conditions.size(); ++i) {
        auto it = parameterByHash.find(pending.parameterHashes[i]);
        if (it == parameterByHash.end()) return false;
        t.conditions[i].parameter = it->second;
        // Tested here because the parameter's type is known only after the lookup.
        if (!ControllerReadings::ModeSuits(t.conditions[i].mode, parameters[it->second].type)) return false;
    }
    (t.from < 0 ? fromAny : fromStates).push_back(std::move(t));
    return true;
}

}  // namespace

// Runs the reader, then moves its results into a new controller. The failure return comes before
// the first object is made, and the clips follow in state order.
std::unique_ptr<AnimatorController> ControllerReadings::Plain(std::string_view text, std::string name) {
    PlainControllerReader reader(text);
    if (!reader.Read()) return nullptr;
    // The objects in the tree reading's order: the controller, then each state's clip.
    auto controller = std::make_unique<AnimatorController>();
    controller->SetName(std::move(name));
    AnimatorController& c = *controller;
    c.parameters_ = std::move(reader.parameters);
    c.parameterByHash_ = std::move(reader.parameterByHash);
    c.states_ = std::move(reader.states);
    c.stateByHash_ = std::move(reader.stateByHash);
    for (std::size_t i = 0; i < c.states_.size(); ++i) {
        // The states were moved over in their order, so index i still pairs each one with its
        // clip.
        std::optional<PlainClip>& plain = reader.clips[i];
        if (!plain) continue;
        // A given name is moved out and used even when it is empty. Otherwise the state's name is
        // copied, so the state keeps its own.
        auto clip = std::make_unique<AnimationClip>(plain->name ? std::move(*plain->name) : c.states_[i].name,
                                                    plain->length, plain->loop);
        for (AnimationEvent& event : plain->events) clip->AddEvent(std::move(event));
        c.states_[i].clip = std::move(clip);
    }
    c.defaultState_ = reader.defaultState;
    // The two groups are handed over apart, each in file order, so any-state transitions can be
    // put first wherever they stood in the text.
    SetTransitions(c, std::move(reader.fromAny), std::move(reader.fromStates));
    return controller;
}

}  // namespace platform::detail
