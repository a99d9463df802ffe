#pragma once
// One of the older quest slots: its text, the destination it names, the item
// it asks for, its status (offered 0, over 1, running 2) and who gave it;
// and the popup that asks the player to agree to one.

#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"

namespace game {

enum class QuestSlotType : std::int32_t { Dynamic = 0, DynamicLocation = 1, Static = 2, TakeItem = 3 };
enum class QuestGiverKind : std::int32_t { None = 0, Adventurer = 1, Raiders = 2 };

struct QuestSlot {
    static constexpr std::int32_t kOffered = 0;
    static constexpr std::int32_t kOver = 1;
    static constexpr std::int32_t kRunning = 2;

    std::string message;
    QuestSlotType type = QuestSlotType::Dynamic;
    std::string location;
    std::uint32_t item = 0;
    std::int32_t status = kOffered;
    QuestGiverKind giver = QuestGiverKind::None;
};

// The quest popup of the scene, served while it lives.
class IQuestSlotPopup {
public:
    virtual void Ask(const QuestSlot& slot) = 0;
    virtual void Refresh(const QuestSlot& slot) = 0;

    static IQuestSlotPopup* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<IQuestSlotPopup>() : nullptr;
    }
    static void Serve(IQuestSlotPopup* popup) { platform::Engine::Current().SetInstance<IQuestSlotPopup>(popup); }

protected:
    ~IQuestSlotPopup() = default;
};

} // namespace game
