#include "game/building/messenger/EventMessengerTable.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "ui/general/EngineState.h"

namespace game {
namespace {

std::string SignatureName(std::type_index signature) {
    int status = 0;
    char* readable = abi::__cxa_demangle(signature.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : signature.name();
    std::free(readable);
    return name;
}

std::string Fill(std::string text, std::string_view eventType, const std::string& current = {},
                 const std::string& given = {}) {
    auto put = [&text](std::string_view mark, std::string_view value) {
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    };
    put("{0}", eventType);
    put("{1}", current);
    put("{2}", given);
    return text;
}

} // namespace

EventMessengerTable& EventMessengerTable::Current() { return general::EngineState<EventMessengerTable>(); }

EventMessengerTable* EventMessengerTable::Find() { return general::FindEngineState<EventMessengerTable>(); }

bool EventMessengerTable::HasEntry(std::string_view eventType) const { return entries_.find(eventType) != entries_.end(); }

void EventMessengerTable::AddErased(std::string_view eventType, std::type_index signature,
                                    std::shared_ptr<const MessengerHandlerBase> handler) {
    DropDeadHandlers(eventType);
    auto it = entries_.find(eventType);
    if (it != entries_.end() && !it->second.handlers.empty() && it->second.signature != signature) {
        throw ListenerException(Fill("Attempting to add listener with inconsistent signature for event type {0}. "
                                     "Current listeners have type {1} and listener being added has type {2}",
                                     eventType, SignatureName(it->second.signature), SignatureName(signature)));
    }
    if (it == entries_.end()) it = entries_.emplace(std::string(eventType), Entry{}).first;
    // An empty handler leaves the entry as it is (and makes one for a new name).
    if (!handler) return;
    it->second.signature = signature;
    it->second.handlers.push_back(std::move(handler));
}

void EventMessengerTable::RemoveErased(std::string_view eventType, std::type_index signature,
                                       const MessengerHandlerBase& handler) {
    auto it = entries_.find(eventType);
    if (it == entries_.end())
        throw ListenerException(Fill("Attempting to remove listener for type {0} but Messenger doesn't know about this event type.",
                                     eventType));
    auto& handlers = it->second.handlers;
    if (handlers.empty())
        throw ListenerException(Fill("Attempting to remove listener with for event type {0} but current listener is null.",
                                     eventType));
    if (it->second.signature != signature)
        throw ListenerException(Fill("Attempting to remove listener with inconsistent signature for event type {0}. "
                                     "Current listeners have type {1} and listener being removed has type {2}",
                                     eventType, SignatureName(it->second.signature), SignatureName(signature)));
    auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& held) { return held->SameAs(handler); });
    if (last == handlers.rend()) return;
    handlers.erase(std::next(last).base());
    if (handlers.empty()) entries_.erase(it);
}

void EventMessengerTable::DropDeadHandlers(std::string_view eventType) {
    auto it = entries_.find(eventType);
    if (it == entries_.end()) return;
    auto& handlers = it->second.handlers;
    const auto before = handlers.size();
    handlers.erase(std::remove_if(handlers.begin(), handlers.end(), [](const auto& held) { return !held->Alive(); }),
                   handlers.end());
    // Only a list emptied by dead receivers goes; an entry left empty by an
    // empty handler stays as it was.
    if (before != handlers.size() && handlers.empty()) entries_.erase(it);
}

void EventMessengerTable::CheckBroadcast(std::string_view eventType, MessengerMode mode) {
    DropDeadHandlers(eventType);
    if (mode == MessengerMode::REQUIRE_LISTENER && !HasEntry(eventType))
        throw BroadcastException(Fill("Broadcasting message {0} but no listener found.", eventType));
}

std::vector<std::shared_ptr<const MessengerHandlerBase>> EventMessengerTable::SnapshotErased(std::string_view eventType,
                                                                                             std::type_index signature) const {
    auto it = entries_.find(eventType);
    if (it == entries_.end()) return {};
    const Entry& entry = it->second;
    if (entry.handlers.empty())
        throw BroadcastException(
            Fill("Broadcasting message {0} but listeners have a different signature than the broadcaster.", eventType));
    if (entry.signature != signature)
        throw BroadcastException(Fill("Broadcasting message {0} with type {2} but its listeners have type {1}.", eventType,
                                      SignatureName(entry.signature), SignatureName(signature)));
    std::vector<std::shared_ptr<const MessengerHandlerBase>> snapshot;
    for (const auto& handler : entry.handlers)
        if (handler->Alive()) snapshot.push_back(handler);
    return snapshot;
}

} // namespace game
