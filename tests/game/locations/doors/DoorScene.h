#pragma once
// A shipped location with its doors, in the booted game: the forest (a plank
// door and a walk-in gate by the tool shed) or the bunker (blast doors, a
// blue-card door and a generator with its two doors). A test reads and uses
// the doors as the game placed them, and enters the scene again to see what a
// revisit restores.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/items/InventoryManager.h"
#include "game/locations/doors/DoorObject.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMeshObstacle.h"
#include "tests/game/BootedGame.h"
#include "tests/game/locations/EnterLocation.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace doorstest {

// The doors' uses as the bus heard them.
class UsedLog : public platform::Object {
    HF_TYPE_BODY(UsedLog)
public:
    std::vector<std::string> used;
    void OnUsed(const game::TriggerUsedEvent& e) { used.push_back(e.Target); }
};
HF_TYPE(UsedLog, "Tests.Doors.UsedLog", HF_BASES(platform::Object))

// What a door looks like from outside.
struct DoorLooks {
    bool open = false;
    std::string tag;
    std::string material;
    bool obstacleOn = false;
    bool blockersUp = false;
    bool usable = false;
    friend bool operator==(const DoorLooks&, const DoorLooks&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const DoorLooks& l) {
    return out << "{open " << l.open << ", tag " << l.tag << ", material " << l.material << ", obstacle "
               << l.obstacleOn << ", blockers " << l.blockersUp << ", usable " << l.usable << "}";
}

inline DoorLooks LooksOf(const game::DoorObject& door) {
    DoorLooks looks;
    looks.open = door.IsOpen();
    looks.tag = door.GetGameObject().Tag();
    if (platform::Renderer* renderer = door.stateRenderer.Get())
        if (auto material = renderer->sharedMaterial()) looks.material = material->Name();
    if (platform::NavMeshObstacle* obstacle = door.obstacle.Get()) looks.obstacleOn = obstacle->Enabled();
    looks.blockersUp = !door.blockers.empty();
    for (const auto& blocker : door.blockers) looks.blockersUp = looks.blockersUp && blocker.Get() && blocker->ActiveSelf();
    looks.usable = door.CanInteract();
    return looks;
}

inline const DoorLooks kClosed{false, "Resource", "DoorClosed", true, true, true};
inline const DoorLooks kOpen{true, "DoorOpen", "DoorOpen", false, false, false};

// The live object of type T in the loaded scene whose object has that name.
template <class T>
T* Shipped(const std::string& objectName) {
    for (T* each : platform::FindObjectsOfType<T>(true))
        if (each->GetGameObject().Name() == objectName && !each->GetGameObject().IsDestroyFlagged()) return each;
    return nullptr;
}

class DoorScene {
public:
    explicit DoorScene(std::string scene) : scene_(std::move(scene)), game_(data_.Path()) {
        started_ = game_.StartUp(true);
        // The boot's own scene loads settle first.
        game_.Engine().StepFrames(60);
        if (started_) started_ = Enter();
    }
    ~DoorScene() { Unsubscribe(); }

    bool Started() const { return started_; }
    platform::Engine& Engine() { return game_.Engine(); }
    const platform::MemoryLogSink& Log() const { return game_.log; }

    // Loads the scene again: a fresh visit, or a revisit once the location was saved.
    bool Enter() {
        Unsubscribe();
        const bool loaded = gametest::EnterLocation(game_, scene_);
        if (framework::EventManager* bus = game::InteractableObject::Bus()) {
            bus->Subscribe<game::TriggerUsedEvent>(&uses, &UsedLog::OnUsed);
            subscribed_ = bus;
        }
        uses.used.clear();
        return loaded;
    }

    // Writes the location as leaving it does, then enters again.
    bool Revisit() {
        game::LocationSaveManager::Instance()->SaveLocation("");
        return Enter();
    }

    // The scene's door of that kind with that unique name.
    template <class T = game::DoorObject>
    T& Door(const std::string& uniqueName) {
        for (T* door : platform::FindObjectsOfType<T>(true))
            if (door->uniqueName == uniqueName && !door->GetGameObject().IsDestroyFlagged()) return *door;
        std::string errors;
        for (const auto& entry : game_.log.Entries())
            if (entry.level >= platform::LogLevel::Warning) errors += "\n  " + entry.message;
        errors += "\n doors: " + std::to_string(platform::FindObjectsOfType<T>(true).size()) + ", active scene " +
                  platform::SceneManager::GetActiveScene().name;
        ADD_FAILURE() << "no door " << uniqueName << " in " << scene_ << "; errors logged:" << errors;
        throw std::runtime_error("no door " + uniqueName);
    }

    void StepSeconds(float seconds) { game_.Engine().StepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    int Errors(const std::string& text) const {
        int n = 0;
        for (const auto& entry : game_.log.Errors()) n += entry.message.find(text) != std::string::npos;
        return n;
    }
    int Lines(const std::string& text) const {
        int n = 0;
        for (const auto& entry : game_.log.Entries()) n += entry.message.find(text) != std::string::npos;
        return n;
    }

    UsedLog uses;

private:
    void Unsubscribe() {
        if (subscribed_ && game::InteractableObject::Bus() == subscribed_) subscribed_->Unsubscribe<game::TriggerUsedEvent>(&uses, &UsedLog::OnUsed);
        subscribed_ = nullptr;
    }

    std::string scene_;
    platform::testing::TemporaryFolder data_;
    gametest::BootedGame game_;
    framework::EventManager* subscribed_ = nullptr;
    bool started_ = false;
};

} // namespace doorstest
