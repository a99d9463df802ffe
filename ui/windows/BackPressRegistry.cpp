/*
 * Keeps listeners in the order they were added and asks them from the end of the list on each back
 * press. Inject publishes the registry on the engine, Subscribe connects it to the input action,
 * and OnDestroy takes back both. Engine objects are checked for life through a weak reference
 * before their raw listener pointer is used.
 */
#include "ui/windows/BackPressRegistry.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace game::windows {

BackPressRegistry* BackPressRegistry::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<BackPressRegistry>() : nullptr;
}

IBackPressListener* BackPressRegistry::Entry::Live() const {
    // A listener that is not an engine object cannot be checked here, so it has to remove itself
    // before it is destroyed.
    if (isObject && !object) return nullptr;
    return listener;
}

void BackPressRegistry::AddListener(IBackPressListener* listener) {
    if (!listener) return;
    Entry entry;
    entry.listener = listener;
    if (auto* object = dynamic_cast<platform::Object*>(listener)) {
        entry.object = platform::WeakRef<platform::Object>(object);
        entry.isObject = true;
    }
    listeners_.push_back(std::move(entry));
}

void BackPressRegistry::RemoveListener(IBackPressListener* listener) {
    // Compares addresses without calling the listener, so an entry whose object is gone can still
    // be removed.
    auto found = std::find_if(listeners_.begin(), listeners_.end(),
                              [listener](const Entry& entry) { return entry.listener == listener; });
    if (found != listeners_.end()) listeners_.erase(found);
}

void BackPressRegistry::OnBackPress() {
    if (listeners_.empty()) {
        SetEnabled(false);
        return;
    }
    // Indexes, not iterators: a listener may add or remove listeners while it is asked.
    for (auto i = static_cast<std::ptrdiff_t>(listeners_.size()) - 1; i >= 0; --i) {
        // Listeners removed during a call can leave i past the end. If the one at index 2 of three
        // removes itself and another, the size is 1, so index 1 is skipped and 0 is asked next.
        if (i >= static_cast<std::ptrdiff_t>(listeners_.size())) continue;
        IBackPressListener* live = listeners_[static_cast<std::size_t>(i)].Live();
        if (!live) {
            // The entries above i have had their turn, so moving them down by one skips nobody.
            listeners_.erase(listeners_.begin() + i);
            continue;
        }
        if (live->OnBackPress()) return;
    }
}

void BackPressRegistry::Inject() { platform::Engine::Current().SetInstance<BackPressRegistry>(this); }

void BackPressRegistry::Subscribe() {
    platform::InputAction* action = backAction.Action();
    // Subscribing again to the same action must not add the handler twice; with no action, the
    // present subscription stays.
    if (!action || action == subscribed_) return;
    Unsubscribe();
    action->performed.Add({this, &BackPressRegistry::OnPerformed});
    if (!action->Enabled()) action->Enable();
    subscribed_ = action;
}

void BackPressRegistry::Unsubscribe() {
    if (subscribed_) subscribed_->performed.Remove({this, &BackPressRegistry::OnPerformed});
    subscribed_ = nullptr;
}

void BackPressRegistry::OnDestroy() {
    Unsubscribe();
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    // Clears the slot only while it names this registry, so that one injected later stays in
    // place.
    if (engine && engine->Instance<BackPressRegistry>() == this) engine->SetInstance<BackPressRegistry>(nullptr);
}

void BackPressRegistry::OnPerformed(platform::CallbackContext&) { OnBackPress(); }

}  // namespace game::windows
