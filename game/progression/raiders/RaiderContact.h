#pragma once
// The raiders' story line at their camp, one step per talk by the raider
// state: 0 (or 10) hands out the raider quests (15); 15 shows those quests;
// 20 proposes the job, which the dialog's agree accepts (25); 25 wishes luck;
// 30 opens the loot share; from 40 on the raiders have no job for the player.
//
// While it lives it serves the raiders' proposal of the camp's contact.

#include <cstdint>

#include "game/locations/objects/ContactWindows.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class RaiderContact : public platform::Behaviour, public IRaiderContact {
    HF_TYPE_BODY(RaiderContact)
public:
    static constexpr const char* kTitle = "Radio_Popup/Raider_Name";
    static constexpr const char* kQuestsText = "Raiders/CompleteAllQuest_Label";
    static constexpr const char* kProposalText = "Raiders/ProposalMessage_Reid";
    static constexpr const char* kGoodLuck = "Raiders/GoodLuck";
    static constexpr const char* kNoJob = "Raiders/RaidersNoJob";

    static constexpr std::int32_t kNoContact = 0;
    static constexpr std::int32_t kEarlyContact = 10;
    static constexpr std::int32_t kQuestsHandedOut = 15;
    static constexpr std::int32_t kQuestsDone = 20;
    static constexpr std::int32_t kJobAccepted = 25;
    static constexpr std::int32_t kAtEventSite = 30;

    static RaiderContact* Instance();

    void Propose() override;
    // The dialog's agree: the job is accepted.
    void Agree();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowDialog(const char* text, bool isAgree);
};
HF_TYPE(RaiderContact, "Survival.Raiders.RaiderContact", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game
