#pragma once
// Component types by registered full name: how a scene file or a prefab makes a
// component, reads its "fields", copies it for Instantiate and delivers
// SendMessage. Owned by the running Engine: each engine starts with the engine
// layer's own types; the composition root registers the game's at start-up.
//
// Register<T>() is defined in ComponentRegistration.h, which pulls in the JSON
// codec: include it only in the .cpp that registers a family of types.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/MessageArg.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {

class JsonReadContext;

// Originals to copies, for remapping references inside an Instantiate's copy.
using ObjectRemap = std::unordered_map<const Object*, Object*>;

class ComponentRegistry {
public:
    using MessageHandler = std::function<void(Component&, const MessageArg&)>;

    struct Binding {
        const TypeInfo* type = nullptr;
        std::unique_ptr<Component> (*create)() = nullptr;
        std::uint8_t callbacks = 0;
        // Reads a scene file's "fields" object into the component.
        void (*readFields)(Component&, const nlohmann::ordered_json&, JsonReadContext&) = nullptr;
        // Copies every field of the field list, remapping references.
        void (*copyFields)(const Component& from, Component& to, const ObjectRemap& remap) = nullptr;
        std::vector<std::pair<std::string, MessageHandler>> messages;
    };

    template <class T>
    static void Register();
    // Adds a SendMessage receiver (also for types not registered otherwise).
    template <class T>
    static void RegisterMessage(std::string name, void (T::*method)()) {
        AddMessage(TypeOf<T>(), std::move(name),
                   [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); });
    }
    template <class T>
    static void RegisterMessage(std::string name, void (T::*method)(const MessageArg&)) {
        AddMessage(TypeOf<T>(), std::move(name),
                   [method](Component& c, const MessageArg& arg) { (static_cast<T&>(c).*method)(arg); });
    }

    static void Add(Binding binding);
    static const Binding* Find(std::string_view fullName);
    static const Binding* Find(const TypeInfo& type);
    // The receivers of name on type and its bases, nearest first.
    static std::vector<const MessageHandler*> Receivers(const TypeInfo& type, std::string_view name);

private:
    static void AddMessage(const TypeInfo& type, std::string name, MessageHandler handler);
};

namespace detail {
// The engine-owned table behind ComponentRegistry.
struct ComponentTable {
    std::vector<std::unique_ptr<ComponentRegistry::Binding>> bindings;
    std::unordered_map<std::string_view, ComponentRegistry::Binding*> byName;
    std::unordered_map<const TypeInfo*, ComponentRegistry::Binding*> byType;
    ComponentRegistry::Binding& For(const TypeInfo& type);
};
}  // namespace detail

}  // namespace platform
