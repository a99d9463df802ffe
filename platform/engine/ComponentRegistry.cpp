/*
 * Keeps one binding per component type in a table owned by the running engine, so calls through
 * ComponentRegistry throw when none runs. A full registration and an added message may come in
 * either order and fill the same binding. Message look-up climbs from a type through its bases to
 * the nearest handler.
 */
#include "platform/engine/ComponentRegistry.h"

#include "platform/engine/Engine.h"

namespace platform {

namespace {
detail::ComponentTable& Table() {
    return Engine::Current().GetComponentTable();
}
}  // namespace

// Finds or makes the binding. Each has its own heap allocation, so the pointers in both maps stay
// good as the vector grows.
ComponentRegistry::Binding& detail::ComponentTable::For(const TypeInfo& type) {
    auto it = byType.find(&type);
    if (it != byType.end()) return *it->second;
    bindings.push_back(std::make_unique<ComponentRegistry::Binding>());
    auto* binding = bindings.back().get();
    binding->type = &type;
    byType[&type] = binding;
    byName[type.fullName] = binding;
    return *binding;
}

// Messages may be added before their type is registered, so they are saved from the assignment and
// appended after the new binding's own.
void ComponentRegistry::Add(Binding binding) {
    auto& slot = Table().For(*binding.type);
    auto messages = std::move(slot.messages);
    slot = std::move(binding);
    for (auto& m : messages) slot.messages.push_back(std::move(m));
}

// A binding made only by AddMessage has no create and counts as not found here; the look-up by
// type does return it.
const ComponentRegistry::Binding* ComponentRegistry::Find(std::string_view fullName) {
    auto& table = Table();
    auto it = table.byName.find(fullName);
    return it == table.byName.end() || !it->second->create ? nullptr : it->second;
}

const ComponentRegistry::Binding* ComponentRegistry::Find(const TypeInfo& type) {
    auto& table = Table();
    auto it = table.byType.find(&type);
    return it == table.byType.end() ? nullptr : it->second;
}

void ComponentRegistry::AddMessage(const TypeInfo& type, std::string name, MessageHandler handler) {
    Table().For(type).messages.emplace_back(std::move(name), std::move(handler));
}

std::vector<const ComponentRegistry::MessageHandler*> ComponentRegistry::Receivers(const TypeInfo& type,
                                                                                   std::string_view name) {
    std::vector<const MessageHandler*> out;
    auto& table = Table();
    // Nearest declaration wins, as an override would.
    std::vector<const TypeInfo*> walk{&type};
    while (!walk.empty()) {
        const TypeInfo* t = walk.front();
        walk.erase(walk.begin());
        auto it = table.byType.find(t);
        if (it != table.byType.end())
            for (auto& [messageName, handler] : it->second->messages)
                if (messageName == name) {
                    out.push_back(&handler);
                    return out;
                }
        // Queueing at the back makes the walk go level by level: both direct bases are tried
        // before either one's parents.
        for (const TypeInfo* base : t->bases) walk.push_back(base);
    }
    return out;
}

}  // namespace platform
