/*
 * Asks for a pointer tip on a UI object once its quest heads the visible quests and is in
 * progress, and stores a tap in the preferences. Enabling starts a routine that waits for the
 * quest source, subscribes to its list updates and makes a first attempt; each update makes
 * another. A successful attempt starts a second routine, which publishes the request on the event
 * bus and receives a handle to the shown tip through a callback. Tap, disable and destroy all end
 * the subscription and close that tip.
 */
#include "game/building/window/QuestPlayerTip.h"

#include "framework/events/EventManager.h"
#include "game/building/window/IQuestTipQuests.h"
#include "game/core/GameCore.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"

namespace game {

// An object Icon under List under the root Canvas in scene Home gives Icon, then Icon and List
// from the loop, then Home: IconIconListHome. Renaming or moving the object changes the key, so a
// flag stored under the old one no longer counts.
std::string QuestPlayerTip::SeenKey() const {
    const platform::GameObject& own = GetGameObject();
    std::string key = own.Name();
    // Every node that has a parent adds its name: the object's own name comes
    // twice under a parent, and the root's never.
    for (const platform::Transform* node = &own.GetTransform(); node && node->Parent(); node = node->Parent())
        key += node->GetGameObject().Name();
    return key + own.GetScene().name;
}

bool QuestPlayerTip::IsShowed() const { return PrefsStore::GetInt(SeenKey()) == 1; }

void QuestPlayerTip::OnEnable() { StartRoutine(WaitForQuests()); }

// Polls once per frame until a quest source is served. The enabled check after each wait ends the
// routine if the component was switched off meanwhile.
platform::Routine QuestPlayerTip::WaitForQuests() {
    while (!IQuestTipQuests::Current()) {
        co_await platform::NextFrame();
        if (!Enabled()) co_return;
    }
    if (IsShowed()) co_return;
    // Subscribing alone is not enough: lists built before this point raise no new notice, hence
    // the direct attempt that follows.
    Follow(true);
    TryShowTip();
}

void QuestPlayerTip::Follow(bool follow) {
    if (follow == following_) return;
    // Unsubscribing goes to the source that was subscribed to, not the current one, which may be
    // another by now. If that source has been destroyed the weak reference yields null, and
    // clearing the flag is all that is left to do.
    IQuestTipQuests* quests = follow ? IQuestTipQuests::Current() : dynamic_cast<IQuestTipQuests*>(followed_.Get());
    if (!quests) {
        following_ = false;
        return;
    }
    const platform::Delegate<void()> listener(this, &QuestPlayerTip::OnQuestListsUpdated);
    if (follow) {
        quests->QuestListsUpdated().Add(listener);
        followed_ = dynamic_cast<platform::Object*>(quests);
    } else {
        quests->QuestListsUpdated().Remove(listener);
        followed_ = nullptr;
    }
    following_ = follow;
}

// Returns true only when this call starts a request. Every refusal leaves the asked flag as it
// was, so an attempt that came too early, or on an inactive object, can succeed at a later list
// update.
bool QuestPlayerTip::TryShowTip() {
    if (asked_ || IsShowed()) return false;
    const IQuestTipQuests* quests = IQuestTipQuests::Current();
    const std::optional<IQuestTipQuests::Head> first = quests ? quests->FirstVisibleQuest() : std::nullopt;
    if (!first || first->id != questId || !first->inProgress) return false;
    if (!GetGameObject().ActiveInHierarchy()) return false;
    // Set before the routine starts, so a list update during its wait cannot start a second
    // request.
    asked_ = true;
    StartRoutine(AskForTip());
    return true;
}

platform::Routine QuestPlayerTip::AskForTip() {
    co_await platform::EndOfFrame();
    co_await platform::EndOfFrame();
    // A tap during the wait clears the asked flag and stores the seen flag; either one cancels the
    // request.
    if (!asked_ || IsShowed()) co_return;
    GameCore* core = GameCore::Instance();
    framework::EventManager* bus = core ? core->Bus() : nullptr;
    if (!bus) co_return;
    ShowTip tip;
    tip.rect = GetGameObject().GetComponent<platform::RectTransform>();
    // The callback may run after this object is destroyed, so it holds a weak reference. With no
    // owner left to keep the handle, it closes the tip at once.
    platform::WeakRef<QuestPlayerTip> self(this);
    tip.callback = [self](IClosable& shown) {
        QuestPlayerTip* owner = self.Get();
        if (!owner) {
            shown.Close();
            return;
        }
        owner->tip_ = &shown;
        owner->tipObject_ = dynamic_cast<platform::Object*>(&shown);
    };
    tip.anchor = anchor;
    tip.angle = angle;
    platform::Log::Info("[QuestPlayerTip] tip of quest " + std::to_string(questId) + " on " + GetGameObject().Name(),
                        this);
    bus->Publish(tip);
}

void QuestPlayerTip::CloseTip() {
    IClosable* shown = tip_;
    // A handle that is no engine object has no address in the weak reference and is taken as
    // alive. One with an address but no target has been destroyed and must not be called.
    const bool alive = shown && (!tipObject_.Address() || tipObject_.Get());
    // Both fields are cleared before the close call, so a nested call to this method finds nothing
    // to close.
    tip_ = nullptr;
    tipObject_ = nullptr;
    if (alive) shown->Close();
}

// Stores the seen flag first; from then on it blocks further requests, even though the asked flag
// is cleared here.
void QuestPlayerTip::OnPointerClick(platform::PointerEventData& /*eventData*/) {
    PrefsStore::SetInt(SeenKey(), 1);
    CloseTip();
    asked_ = false;
    Follow(false);
}

void QuestPlayerTip::OnDisable() {
    Follow(false);
    CloseTip();
}

// Harmless after a disable: the subscription is already marked as ended and the handle is already
// null.
void QuestPlayerTip::OnDestroy() {
    Follow(false);
    CloseTip();
}

} // namespace game
