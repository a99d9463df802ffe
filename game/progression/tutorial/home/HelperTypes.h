#pragma once
// The quest helper markers' data: what a marker points at, the balance row
// and one entry per quest task that can carry markers.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Only LocationExit and Interaction are handed out; the others keep their numbers.
enum class HelperType : std::int32_t { LocationExit = 0, Pickup = 1, Movement = 2, Interaction = 3 };

enum class HelperEventType : std::int32_t { PlayerMovement = 0, QuestCompletion = 1 };

// Fired when the player moves; named by the model's event pairing only.
struct PlayerPositionChanged {};

struct HelperConfig {
    HelperConfig() = default;
    HelperConfig(HelperType type, std::string key) : Type(type), LocalizationKey(std::move(key)) {}
    HelperType Type = HelperType::LocationExit;
    std::string TaskType;
    std::string LocalizationKey;
};
HF_RECORD(HelperConfig, Type, TaskType, LocalizationKey)
HF_TYPE(HelperConfig, "Survival.Helpers.HelperConfig", HF_NO_BASES, .module = "Game")

struct HelperEntity {
    HelperType Type = HelperType::Interaction;
    std::int64_t TaskId = 0;
    // The quest's goal title, shown on the task's markers.
    std::string LocalizationKey;
};

} // namespace game
