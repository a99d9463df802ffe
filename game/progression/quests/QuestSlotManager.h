#pragma once
// The least of the older quest slots: whether an open slot wants an item id
// (loot containers ask), the kills they count, and the first slot the
// adventurer hands out with its popup. One per engine; the scene owns it.

#include <cstdint>
#include <functional>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "game/actors/character/IQuestSlots.h"
#include "game/locations/loader/IQuestSlotReset.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/TypeInfo.h"
#include "game/progression/quests/QuestSlot.h"

namespace game {

class QuestSlotManager : public platform::Behaviour, public IQuestSlots, public IQuestSlotReset {
    HF_TYPE_BODY(QuestSlotManager)
public:
    ~QuestSlotManager() override {
        if (auto* engine = platform::Engine::CurrentOrNull())
            if (engine->Instance<QuestSlotManager>() == this) engine->SetInstance<QuestSlotManager>(nullptr);
        if (IQuestSlots::Current() == this) IQuestSlots::SetCurrent(nullptr);
    }
    static QuestSlotManager* Instance() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<QuestSlotManager>() : nullptr;
    }
    // Item ids wanted by open quest slots.
    std::vector<std::uint32_t> wantedItems;
    // The adventurer's current quest, as its delivery reports it.
    std::int32_t adventurerQuestId = 0;

    // Besides the listed ids, a running first slot wants its item.
    bool IsWanted(std::uint32_t itemId) const override {
        for (std::uint32_t id : wantedItems)
            if (id == itemId) return true;
        return first_ && first_->status == QuestSlot::kRunning && first_->item == itemId;
    }

    QuestSlot* GetFirstSlot() { return first_ ? &*first_ : nullptr; }
    // The slot becomes the first one; the slots refresh.
    void ApplyQuestStep(QuestSlot slot) {
        first_ = std::move(slot);
        ++adventurerQuestId;
        RefreshQuests();
    }
    void RefreshQuests() {
        if (IQuestSlotPopup* popup = IQuestSlotPopup::Current(); popup && first_) popup->Refresh(*first_);
    }
    // Asks the player to agree to the first slot; the action runs when they do.
    // Without a first slot or a popup in the scene nothing is asked.
    void ShowFirstQuestPopup(std::function<void()> agree) {
        IQuestSlotPopup* popup = IQuestSlotPopup::Current();
        if (!first_ || !popup) return;
        agree_ = std::move(agree);
        popup->Ask(*first_);
    }
    // The popup's agree button: the kept action runs once.
    void Agree() {
        std::function<void()> agree = std::move(agree_);
        agree_ = nullptr;
        if (agree) agree();
    }
    void OnEnemyKilled(const std::string& enemyId) override { ++kills_[enemyId]; }
    int Kills(const std::string& enemyId) const {
        auto it = kills_.find(enemyId);
        return it == kills_.end() ? 0 : it->second;
    }
    // After a respawn at home the active quest starts over: its kills are forgotten.
    void ResetActiveQuest() {
        kills_.clear();
        ++resets_;
    }
    int Resets() const { return resets_; }
    // The least slots keep no completion of their own: the start scene's
    // recovery from an interrupted death starts the active quest over.
    void ResetActiveQuestIfDone() override { ResetActiveQuest(); }
    void Awake() override {
        platform::Engine::Current().SetInstance<QuestSlotManager>(this);
        IQuestSlots::SetCurrent(this);
        IQuestSlotReset::Serve(this);
    }

private:
    std::map<std::string, int> kills_;
    std::optional<QuestSlot> first_;
    std::function<void()> agree_;
    int resets_ = 0;
};
HF_TYPE(QuestSlotManager, "Survival.Quests.QuestSlotManager", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestSlotManager, wantedItems)

} // namespace game
