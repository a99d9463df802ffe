#pragma once
// The small events of the game core that travel on the bus beside the
// condition events: session, craft selection, revive, tutorial step, HUD
// notices, location scene ready and closed, interaction results, and the game
// manager's own announcements.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class GameManager;

#define HF_EMPTY_GAME_EVENT(Name, FullName) \
    struct Name : framework::IEvent {       \
        HF_EVENT_BODY(Name)                 \
    };                                      \
    HF_TYPE(Name, FullName, HF_BASES(framework::IEvent), .module = "Game")

// Published by the game manager when it initialises, before its sections load.
HF_EMPTY_GAME_EVENT(SessionOpenedEvent, "Survival.Events.SessionOpenedEvent")
// Published by the game manager on every focus change, gained or lost.
HF_EMPTY_GAME_EVENT(SessionClosedEvent, "Survival.Events.SessionClosedEvent")
// The player character is back to idle after a revive.
HF_EMPTY_GAME_EVENT(PlayerRestoredEvent, "Survival.Events.PlayerRestoredEvent")
// The home tutorial was completed (published once, by the tutorial manager).
HF_EMPTY_GAME_EVENT(HomeTutorialCompletedEvent, "Survival.Events.HomeTutorialCompletedEvent")
HF_EMPTY_GAME_EVENT(LocationSceneReadyEvent, "Survival.Events.LocationSceneReadyEvent")
HF_EMPTY_GAME_EVENT(LocationSceneClosedEvent, "Survival.Events.LocationSceneClosedEvent")

#undef HF_EMPTY_GAME_EVENT

// A blueprint was shown or selected in the blueprint window.
struct CraftItemSelectedEvent : framework::IEvent {
    HF_EVENT_BODY(CraftItemSelectedEvent)
    explicit CraftItemSelectedEvent(std::int32_t blueprintId = 0) : ItemId(blueprintId) {}
    std::int32_t ItemId;
};
HF_TYPE(CraftItemSelectedEvent, "Survival.Events.CraftItemSelectedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// Declared with its values in TutorialHighlightEvents.h.
enum class TutorialStepId : std::int32_t;

struct TutorialStepEvent : framework::IEvent {
    HF_EVENT_BODY(TutorialStepEvent)
    explicit TutorialStepEvent(std::int32_t step = 0) : Step(step) {}
    explicit TutorialStepEvent(TutorialStepId step) : Step(static_cast<std::int32_t>(step)) {}
    std::int32_t Step;
};
HF_TYPE(TutorialStepEvent, "Survival.Events.TutorialStepEvent", HF_BASES(framework::IEvent), .module = "Game")

// A HUD notice: a message, an icon (its asset path) and an optional item count.
struct ItemNoticeEvent : framework::IEvent {
    HF_EVENT_BODY(ItemNoticeEvent)
    ItemNoticeEvent() = default;
    ItemNoticeEvent(std::string message, std::string icon, std::optional<std::uint32_t> count = std::nullopt)
        : Message(std::move(message)), Icon(std::move(icon)), Count(count) {}
    std::string Message;
    std::string Icon;
    std::optional<std::uint32_t> Count;
};
HF_TYPE(ItemNoticeEvent, "Survival.Events.ItemNoticeEvent", HF_BASES(framework::IEvent), .module = "Game")

struct ExperienceGainedEvent : framework::IEvent {
    HF_EVENT_BODY(ExperienceGainedEvent)
    explicit ExperienceGainedEvent(std::int32_t amount = 0) : Amount(amount) {}
    std::int32_t Amount;
};
HF_TYPE(ExperienceGainedEvent, "Survival.Events.ExperienceGainedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

enum class InnerVoiceState : std::int32_t { None = 0, Hungry = 1, Thirsty = 2, Quest = 3 };

struct StatusMessageEvent : framework::IEvent {
    HF_EVENT_BODY(StatusMessageEvent)
    StatusMessageEvent() = default;
    StatusMessageEvent(InnerVoiceState state, std::string message) : State(state), Message(std::move(message)) {}
    InnerVoiceState State = InnerVoiceState::None;
    std::string Message;
};
HF_TYPE(StatusMessageEvent, "Survival.Events.StatusMessageEvent", HF_BASES(framework::IEvent), .module = "Game")

struct MessageEvent : framework::IEvent {
    HF_EVENT_BODY(MessageEvent)
    explicit MessageEvent(std::string message = {}) : Message(std::move(message)) {}
    std::string Message;
};
HF_TYPE(MessageEvent, "Survival.Events.MessageEvent", HF_BASES(framework::IEvent), .module = "Game")

struct InteractionResultEvent : framework::IEvent {
    HF_EVENT_BODY(InteractionResultEvent)
    std::string interactionType;
    std::string objectName;
    std::string result;  // for example "Inventory Full" or "No Tool"
};
HF_TYPE(InteractionResultEvent, "Survival.Events.InteractionResultEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// The player's radiation changed.
struct RadiationChangedEvent : framework::IEvent {
    HF_EVENT_BODY(RadiationChangedEvent)
    explicit RadiationChangedEvent(float radiation = 0.0f) : Radiation(radiation) {}
    float Radiation;
};
HF_TYPE(RadiationChangedEvent, "Survival.Events.RadiationChangedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// A value the ad placements watch; the vitals publish the smaller of food and
// water under the placement type StatsChangedEvent, a workbench its round's
// crafting time under SelectItemMechanismEvent (0 when the round ends).
enum class PlacementValueType : std::int32_t {
    SelectItemEvent = 0,
    SelectItemResourcesEvent = 1,
    SelectItemMechanismEvent = 2,
    Cooldown = 3,
    StatsChangedEvent = 4,
};
struct PlacementValueEvent : framework::IEvent {
    HF_EVENT_BODY(PlacementValueEvent)
    PlacementValueEvent(PlacementValueType type = PlacementValueType::StatsChangedEvent, float value = 0.0f,
                        bool active = false)
        : Type(type), Value(value), Active(active) {}
    PlacementValueType Type;
    float Value;
    bool Active;
};
HF_TYPE(PlacementValueEvent, "Survival.Events.PlacementValueEvent", HF_BASES(framework::IEvent), .module = "Game")

// Every section of the game manager has loaded.
struct GameManagerLoadedEvent : framework::IEvent {
    HF_EVENT_BODY(GameManagerLoadedEvent)
    explicit GameManagerLoadedEvent(GameManager* manager = nullptr) : Manager(manager) {}
    GameManager* Manager;
};
HF_TYPE(GameManagerLoadedEvent, "Survival.Events.GameManagerLoadedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// The scene loading controller is about to load the named scene.
struct SceneLoadStartedEvent : framework::IEvent {
    HF_EVENT_BODY(SceneLoadStartedEvent)
    explicit SceneLoadStartedEvent(std::string name = {}) : Name(std::move(name)) {}
    std::string Name;
};
HF_TYPE(SceneLoadStartedEvent, "Survival.Events.SceneLoadStartedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// Asks the scene loading controller to load scenes: each name in turn, each
// load replacing the active scene. Every publisher passes single mode.
struct SceneLoadRequest : framework::IEvent {
    HF_EVENT_BODY(SceneLoadRequest)
    enum class Mode : std::int32_t { Single = 0, Additive = 1 };
    explicit SceneLoadRequest(std::string name = {}, Mode mode = Mode::Single)
        : Scenes{std::move(name)}, LoadMode(mode) {}
    explicit SceneLoadRequest(std::vector<std::string> scenes) : Scenes(std::move(scenes)), LoadMode(Mode::Single) {}
    std::vector<std::string> Scenes;
    Mode LoadMode;
};
HF_TYPE(SceneLoadRequest, "Survival.Events.SceneLoadRequest", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
