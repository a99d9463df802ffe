/*
 * Each of the four contacts here tags its object and loads the shared dialog icon on waking, then
 * passes a use on to whatever answers for it. The answering side is looked up anew at every use
 * and not kept, so it may appear or go while the contact lives. Where that lookup finds nothing,
 * or the level is too low, Interact returns before NotifyInteracted, so a use that led nowhere is
 * not reported.
 */
#include "game/locations/objects/ContactObjects.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/locations/objects/ContactWindows.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "ui/general/TriggerRangeHandler.h"

namespace game {

namespace {

constexpr const char* kBenchTag = "Bench";
constexpr float kRangeFactor = 1.25f;

// The load runs once, on the first call, and its result is kept for all later calls, a null one
// included. The Awake methods call this and drop the result, so that the load happens before the
// first Icon().
platform::Sprite* DialogIcon() {
    static platform::Sprite* dialog = platform::Resources::Load<platform::Sprite>("icon_dialog");
    return dialog;
}

// Without a core or an event manager the message is dropped silently.
void ShowMessage(const std::string& text) {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr) bus->Publish(MessageEvent(text));
}

// The localised text with "{0}" replaced by the argument.
std::string Formatted(const std::string& key, const std::string& argument) {
    // Only the first "{0}" is replaced, 3 being its length; a translation without it comes back
    // unchanged. "Level {0} needed" with "5" gives "Level 5 needed".
    std::string text = platform::LocalizationManager::GetTranslation(key);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
    return text;
}

// A contact is reached from a quarter farther than its use range.
void WidenRange(InteractableObject& contact) {
    // A use range of 4 gives a radius of 5; a contact with no range handler is left as it is.
    if (auto* range = contact.GetGameObject().GetComponentInChildren<general::TriggerRangeHandler>(true))
        range->SetRadius(contact.maxRange * kRangeFactor);
}

} // namespace

void AdventurerBench::Awake() {
    GetGameObject().SetTag(kBenchTag);
    WidenRange(*this);
    DialogIcon();
}

platform::Sprite* AdventurerBench::Icon() { return DialogIcon(); }

void AdventurerBench::Interact() {
    InteractableObject::Interact();
    IAdventurerContact* giver = IAdventurerContact::Current();
    if (!giver) {
        platform::Log::Error(Name() + ": no AdventurerController in the scene; the quest window stays shut", this);
        return;
    }
    giver->Load();
    NotifyInteracted();
}

void RaiderObject::Awake() {
    GetGameObject().SetTag(kBenchTag);
    WidenRange(*this);
    DialogIcon();
}

platform::Sprite* RaiderObject::Icon() { return DialogIcon(); }

void RaiderObject::Interact() {
    GameManager* manager = GameManager::Instance();
    // With no manager the level counts as 0, so the default requirement of 5 refuses. Level 4 is
    // refused too, and level 5 passes.
    const std::int32_t level = manager ? manager->Experience().Level() : 0;
    if (level < requiredLevel) {
        ShowMessage(Formatted(kNeedLevelMessage, std::to_string(requiredLevel)));
        return;
    }
    RaiderProposal* proposal = RaiderProposal::Instance();
    if (!proposal) {
        platform::Log::Error(Name() + ": no RaiderProposal in the scene; the raiders stay silent", this);
        return;
    }
    proposal->Propose();
    NotifyInteracted();
}

void TalkRaiderObject::Awake() {
    GetGameObject().SetTag(kBenchTag);
    DialogIcon();
}

platform::Sprite* TalkRaiderObject::Icon() { return DialogIcon(); }

void TalkRaiderObject::Interact() {
    ShowMessage(platform::LocalizationManager::GetTranslation(kTalkMessage));
    InteractableObject::Interact();
    NotifyInteracted();
}

void TraderObject::Awake() {
    GetGameObject().SetTag(kBenchTag);
    WidenRange(*this);
    DialogIcon();
}

platform::Sprite* TraderObject::Icon() { return DialogIcon(); }

void TraderObject::Interact() {
    ITraderContact* trader = ITraderContact::Current();
    if (!trader) {
        platform::Log::Error(Name() + ": no TraderController in the scene; the trade stays shut", this);
        return;
    }
    trader->Load(categoryId, uniqueName);
    NotifyInteracted();
}

} // namespace game
