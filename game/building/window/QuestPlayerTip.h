#pragma once
// A pointer tip on a UI object that a story quest is about: while that quest
// is the first visible quest and in progress, the tip is asked for once (the
// tutorial pointer shows it and hands back a handle to close it). Tapping the
// object marks the tip seen for good, under a key made of the object's place
// in the scene, so two objects with the same name path share it.
//
// A tip asked for is remembered until the tap: disabled and enabled again, the
// object asks no second time. The building window adds one to each floor entry.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game {

class IClosable;

class QuestPlayerTip : public platform::Behaviour, public platform::IPointerClickHandler {
    HF_TYPE_BODY(QuestPlayerTip)
public:
    std::int32_t questId = 0;
    platform::Vector2 anchor;
    float angle = 0.0f;
    // Kept for the scene files; not read.
    float delay = 1.0f;

    // Asks for the tip when the quest is the first visible one and in progress
    // and no tip was asked for yet; answers whether one is asked for now.
    bool TryShowTip();
    bool IsShowed() const;
    bool IsShowingTip() const { return tip_ != nullptr; }
    bool HasAskedForTip() const { return asked_; }
    // The preferences key of the seen flag.
    std::string SeenKey() const;

    void OnPointerClick(platform::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForQuests();
    platform::Routine AskForTip();
    void OnQuestListsUpdated() { TryShowTip(); }
    void CloseTip();
    void Follow(bool follow);

    IClosable* tip_ = nullptr;
    platform::WeakRef<platform::Object> tipObject_;
    bool asked_ = false;
    bool following_ = false;
    platform::WeakRef<platform::Object> followed_;
};
HF_TYPE(QuestPlayerTip, "Survival.Quests.QuestPlayerTip", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestPlayerTip, questId, anchor, angle, delay)

} // namespace game
