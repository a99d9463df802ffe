/*
 * Runs, loads, saves and retargets the scene-set calls of an event, apart from the SceneEvent
 * template so that none of it depends on the event's argument types. A call stores its method as a
 * name, which is looked up on each invocation, so a wrong name shows up when the event fires and
 * not when the file loads. Reading replaces the given list, and remapping edits in place a list
 * that has already been copied.
 */
#include "platform/ui/SceneEvent.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceCodec.h"
#include "platform/runtime/Log.h"

namespace platform::detail {

void InvokePersistent(const PersistentCall& call, const MessageArg& dynamicArgument) {
    Object* target = call.target.Get();
    // Targets are held weakly and may be gone by now; such a call, or one without a method name,
    // is skipped without a log.
    if (!target || call.method.empty()) return;
    // A fixed argument wins over the event's own. For an event raised with true, a call holding 3
    // sends 3, and a call holding nothing sends true. If the event has no single bool, int, float
    // or string to offer, the handler gets an empty argument.
    const MessageArg& argument = std::holds_alternative<std::monostate>(call.argument) ? dynamicArgument : call.argument;
    if (auto* component = dynamic_cast<Component*>(target)) {
        const auto receivers = component->Type() ? ComponentRegistry::Receivers(*component->Type(), call.method)
                                                 : std::vector<const ComponentRegistry::MessageHandler*>{};
        if (receivers.empty()) {
            Log::Error("[SceneEvent] '" + component->Name() + "' has no method '" + call.method + "'", component);
            return;
        }
        // The lookup can return several handlers for one name, and each receives the same
        // argument.
        for (const auto* handler : receivers) (*handler)(*component, argument);
        return;
    }
    // A game object passes the call on as a message, and this branch reports nothing itself. A
    // target that is neither a component nor a game object is ignored.
    if (auto* object = dynamic_cast<GameObject*>(target)) object->SendMessage(call.method, argument);
}

namespace {
MessageArg ReadArgument(const nlohmann::ordered_json& in, JsonReadContext& context) {
    if (in.is_null()) return {};
    if (in.is_boolean()) return in.get<bool>();
    // Integers must be tested before numbers in general, because is_number() accepts both: 3
    // becomes an int and 3.0 a float.
    if (in.is_number_integer()) return in.get<int>();
    if (in.is_number()) return in.get<float>();
    if (in.is_string()) return in.get<std::string>();
    // There is no return after this, so the function relies on Fail not coming back; the reader
    // below does too.
    context.Fail("an argument is a bool, a number, a string or null");
}
}  // namespace

void ReadPersistentCalls(const nlohmann::ordered_json& in, std::vector<PersistentCall>& calls, JsonReadContext& context) {
    const nlohmann::ordered_json* list = &in;
    if (in.is_object()) {
        auto it = in.find("calls");
        if (it == in.end()) context.Fail("expected a list of calls or {\"calls\": [...]}");
        list = &*it;
    }
    if (!list->is_array()) context.Fail("expected a list of calls");
    // Cleared only once the outer shape has been accepted, so a value of the wrong shape leaves
    // the old calls in place.
    calls.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        JsonReadContext::Scope scope(context, i);
        const auto& entry = (*list)[i];
        if (!entry.is_object()) context.Fail("expected a call object");
        // Keys missing from the entry keep these defaults: no target, which makes the call do
        // nothing, or no argument, which passes on the event's own.
        PersistentCall call;
        if (auto t = entry.find("target"); t != entry.end()) {
            JsonReadContext::Scope member(context, "target");
            call.target = WeakRef<Object>(ResolveReference(*t, context, nullptr));
        }
        if (auto m = entry.find("method"); m != entry.end()) {
            JsonReadContext::Scope member(context, "method");
            if (!m->is_string()) context.Fail("expected the method's name");
            call.method = m->get<std::string>();
        }
        if (auto a = entry.find("argument"); a != entry.end()) {
            JsonReadContext::Scope member(context, "argument");
            call.argument = ReadArgument(*a, context);
        }
        calls.push_back(std::move(call));
    }
}

void WritePersistentCalls(nlohmann::ordered_json& out, const std::vector<PersistentCall>& calls) {
    out = nlohmann::ordered_json::array();
    for (const PersistentCall& call : calls) {
        nlohmann::ordered_json entry;
        WriteReference(entry["target"], call.target.Get());
        entry["method"] = call.method;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, Object*>) {
                    // ReadArgument turns null back into an empty argument. It has no form for an
                    // object pointer, so that is written as null as well.
                    entry["argument"] = nullptr;
                } else {
                    entry["argument"] = value;
                }
            },
            call.argument);
        out.push_back(std::move(entry));
    }
}

void RemapPersistentCalls(std::vector<PersistentCall>& calls, const ObjectRemap& remap) {
    for (PersistentCall& call : calls) {
        auto it = remap.find(call.target.Get());
        // Targets outside the copied subtree are not in the map and keep pointing at the original
        // object.
        if (it != remap.end()) call.target = WeakRef<Object>(it->second);
    }
}

}  // namespace platform::detail
