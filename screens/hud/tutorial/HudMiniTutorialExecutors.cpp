#include "screens/hud/tutorial/HudMiniTutorialExecutors.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/nextday/NextDayEvents.h"
#include "game/progression/nextday/NextDayManager.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/nextday/NextDayViews.h"

namespace game::hud {
namespace {
TutorialManager* Tutorial() {
    GameCore* core = GameCore::Instance();
    return core ? core->GetTutorialManager() : nullptr;
}
framework::EventManager* Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}
}  // namespace

void HudMiniTutorialExecutor::Start() {
    if (!IsNeeded()) platform::Destroy(*this);
}

void HudMiniTutorialExecutor::StartTip(Callback done) {
    TutorialBubbleArgs args = Args;
    WriteSteps(args);
    platform::WeakRef<HudMiniTutorialExecutor> self(this);
    auto completed = [self, done] {
        if (HudMiniTutorialExecutor* executor = self.Get()) executor->AfterTap();
        if (done) done();
    };
    ShowMiniTutorialEvent request({GetGameObject().GetComponent<platform::RectTransform>()}, {args}, completed, false,
                                  kDelay);
    if (framework::EventManager* bus = Bus()) bus->Publish(request);
}

bool HealthBarMiniTutorialExecutor::IsNeeded() const {
    TutorialManager* tutorial = Tutorial();
    return tutorial && !tutorial->IsHealthBarMiniTutorialCompleted();
}
void HealthBarMiniTutorialExecutor::WriteSteps(TutorialBubbleArgs& args) const {
    args.StartStep = TutorialStep::TipStatusBarsStart;
    args.EndStep = TutorialStep::TipStatusBarsEnd;
}
void HealthBarMiniTutorialExecutor::AfterTap() {
    if (TutorialManager* tutorial = Tutorial()) tutorial->CompleteHealthBarMiniTutorial();
}

bool QuestButtonMiniTutorialExecutor::IsNeeded() const {
    TutorialManager* tutorial = Tutorial();
    GameCore* core = GameCore::Instance();
    QuestManager* quests = core ? core->FindManager<QuestManager>() : nullptr;
    return tutorial && !tutorial->IsQuestButtonTutorialCompleted() && quests && quests->HasActiveQuests();
}
void QuestButtonMiniTutorialExecutor::WriteSteps(TutorialBubbleArgs& args) const {
    args.StartStep = TutorialStep::TipQuestIconStart;
    args.EndStep = TutorialStep::TipQuestIconEnd;
}
void QuestButtonMiniTutorialExecutor::AfterTap() {
    if (TutorialManager* tutorial = Tutorial()) tutorial->CompleteQuestButtonTutorial();
}

bool ShopButtonMiniTutorial::IsNeeded() const {
    TutorialManager* tutorial = Tutorial();
    NextDayManager* nextDay = FindNextDayManager();
    return tutorial && nextDay && nextDay->State().IsActive && !tutorial->IsShopButtonMiniTutorialCompleted();
}
void ShopButtonMiniTutorial::AfterTap() {
    if (framework::EventManager* bus = Bus()) bus->Publish(NextDayEventTutorial(Step));
    if (TutorialManager* tutorial = Tutorial()) tutorial->CompleteShopButtonMiniTutorial();
}

void ReanimatorMiniTutorialExecutor::Start() {
    if (TutorialManager* tutorial = Tutorial(); !tutorial || tutorial->IsReanimatorTutorialCompleted())
        platform::Destroy(*this);
}

void ReanimatorMiniTutorialExecutor::ShowReanimatorTip() {
    TutorialManager* tutorial = Tutorial();
    if (!tutorial || tutorial->IsReanimatorTutorialCompleted()) return;
    if (platform::GameObject* shown = ShownObject.Get()) shown->SetActive(true);
    platform::WeakRef<ReanimatorMiniTutorialExecutor> self(this);
    auto started = [self] {
        if (ReanimatorMiniTutorialExecutor* executor = self.Get()) executor->started_ = true;
    };
    auto completed = [self] {
        if (ReanimatorMiniTutorialExecutor* executor = self.Get()) platform::Destroy(*executor);
    };
    ShowMiniTutorialEvent request({Target}, {Args}, started, completed, nullptr, false, 0.1f);
    if (framework::EventManager* bus = Bus()) bus->Publish(request);
}

}  // namespace game::hud
