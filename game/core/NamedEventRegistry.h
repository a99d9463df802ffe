#pragma once
// Signals by event name between older scene scripts: a name maps to a list of
// parameterless listeners, each tied to the object that listens, which starts
// listening when it is enabled and stops when it is disabled; any code can
// trigger a name. The registry normally sits on the game manager's object and
// lives as long as it. A listener whose object is gone is skipped, never called.
//
// Names in use: "ChangeCountBlueprintsNotLearning" (after a level change),
// "PlayerDamageTaken" (the player was hurt).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class NamedEventRegistry : public platform::Behaviour {
    HF_TYPE_BODY(NamedEventRegistry)
public:
    ~NamedEventRegistry() override;

    // Adds a listener; the same listener added twice is called twice.
    static void StartListening(const std::string& eventName, platform::Object& listener, std::function<void()> call);
    // Removes the listener's latest entry under the name; nothing for an unknown name.
    static void StopListening(const std::string& eventName, const platform::Object& listener);
    // Calls the name's listeners in the order they were added.
    static void TriggerEvent(const std::string& eventName);

    // The shared registry: the game manager's, else any in the scene; null
    // (with a warning naming what is missing) when there is none.
    static NamedEventRegistry* Shared();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry {
        platform::WeakRef<platform::Object> listener;
        std::function<void()> call;
    };
    static NamedEventRegistry* Find();

    static platform::WeakRef<NamedEventRegistry> shared_;
    std::map<std::string, std::vector<Entry>, std::less<>> table_;
};
HF_TYPE(NamedEventRegistry, "Survival.Events.NamedEventRegistry", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
