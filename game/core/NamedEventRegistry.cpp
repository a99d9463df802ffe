#include "game/core/NamedEventRegistry.h"

#include "game/core/manager/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game {

platform::WeakRef<NamedEventRegistry> NamedEventRegistry::shared_;

NamedEventRegistry::~NamedEventRegistry() = default;

NamedEventRegistry* NamedEventRegistry::Find() {
    if (GameManager* manager = GameManager::Instance())
        if (auto* registry = manager->GetComponent<NamedEventRegistry>()) return registry;
    return platform::FindObjectOfType<NamedEventRegistry>();
}

NamedEventRegistry* NamedEventRegistry::Shared() {
    if (!shared_) {
        shared_ = Find();
        if (!shared_)
            platform::Log::Error("[NamedEventRegistry] There needs to be one active NamedEventRegistry script on a "
                                 "GameObject in your scene.");
    }
    return shared_.Get();
}

void NamedEventRegistry::StartListening(const std::string& eventName, platform::Object& listener,
                                        std::function<void()> call) {
    if (NamedEventRegistry* registry = Shared())
        registry->table_[eventName].push_back(Entry{platform::WeakRef<platform::Object>(&listener), std::move(call)});
}

void NamedEventRegistry::StopListening(const std::string& eventName, const platform::Object& listener) {
    NamedEventRegistry* registry = shared_.Get();
    if (!registry) return;
    const auto found = registry->table_.find(eventName);
    if (found == registry->table_.end()) return;
    auto& entries = found->second;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->listener.Address() == &listener) {
            entries.erase(std::next(it).base());
            return;
        }
}

void NamedEventRegistry::TriggerEvent(const std::string& eventName) {
    NamedEventRegistry* registry = Shared();
    if (!registry) return;
    const auto found = registry->table_.find(eventName);
    if (found == registry->table_.end()) return;
    // Copied first: a listener may start or stop listening.
    const std::vector<Entry> entries = found->second;
    for (const Entry& entry : entries)
        if (entry.listener && entry.call) entry.call();
}

void NamedEventRegistry::Start() {
    NamedEventRegistry* cached = shared_.Get();
    if (!cached || cached == this) return;
    const GameManager* manager = GameManager::Instance();
    const bool onManager = manager && &manager->GetGameObject() == &GetGameObject();
    if (!onManager && !GetComponent<GameManager>()) platform::Destroy(GetGameObject());
}

void NamedEventRegistry::OnDestroy() {
    if (shared_.Get() == this) shared_.Reset();
}

} // namespace game
