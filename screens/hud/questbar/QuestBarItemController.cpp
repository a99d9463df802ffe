/*
 * Runs one quest item: its binding to a quest, its animation in and out, and its response to
 * progress and completion. Bind subscribes to the quest, hands it to the process view and then
 * either starts the Appear routine or shows the item at once. Appear waits for the end of the
 * frame to measure the height before it builds its tween sequence. Hide without force shrinks and
 * fades the item, then deactivates it. appearTween_ and progressTween_ keep hold of the animations
 * so they can be killed, and sequence callbacks reach the item through weak references.
 */
#include "screens/hud/questbar/QuestBarItemController.h"

#include "game/progression/quests/QuestEntity.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game::hud {
namespace {

constexpr float kResizeTime = 0.2f;

// The element's minimum size, towards end, while the group fades along.
platform::Tween& Resize(platform::LayoutElement& element, platform::Vector2 end) {
    // The getter and setter run after this function has returned, so they capture a copy of the
    // pointer and not the local reference.
    platform::LayoutElement* e = &element;
    return platform::Tweens::To([e] { return platform::Vector2{e->minWidth, e->minHeight}; },
                                [e](platform::Vector2 v) {
                                    e->minWidth = v.x;
                                    e->minHeight = v.y;
                                },
                                end, kResizeTime)
        .SetTarget(e);
}

}  // namespace

// The quest's signals call back through this, so they must be cut before the item goes.
QuestBarItemController::~QuestBarItemController() { Unsubscribe(); }

void QuestBarItemController::Initialize() { processView_ = GetGameObject().GetComponentInChildren<QuestProcessView>(true); }

platform::LayoutElement* QuestBarItemController::LayoutElement() {
    // Looked up on first use, and again if the cached component has gone.
    if (!layoutElement_) layoutElement_ = GetGameObject().GetComponent<platform::LayoutElement>();
    return layoutElement_.Get();
}

platform::CanvasGroup* QuestBarItemController::CanvasGroup() {
    if (!canvasGroup_) canvasGroup_ = GetGameObject().GetComponent<platform::CanvasGroup>();
    return canvasGroup_.Get();
}

bool QuestBarItemController::IsAvailable() const {
    const QuestEntity* quest = quest_.Get();
    // An item is free when it has no quest or its quest is not in progress; RequiredHeight then
    // gives 0.
    return !quest || quest->Status() != QuestStatus::InProgress;
}

float QuestBarItemController::RequiredHeight() const {
    const QuestProcessView* view = processView_.Get();
    return IsAvailable() || !view ? 0.0f : view->RequiredHeight();
}

void QuestBarItemController::SetQuest(QuestEntity* quest) { quest_ = quest; }

void QuestBarItemController::Unsubscribe() {
    progressed_.Disconnect();
    completed_.Disconnect();
}

void QuestBarItemController::Bind(QuestEntity* quest, bool force) {
    if (!processView_) Initialize();
    // Cuts the previous quest's signals first, so its progress cannot reach an item that now shows
    // another quest.
    Unsubscribe();
    // Read before quest_ is replaced: it tells Appear whether the item starts from nothing or
    // already showed a quest.
    const bool firstQuest = !quest_;
    quest_ = quest;
    if (quest) {
        progressed_ = quest->OnTaskProgressChanged.Connect([this] { OnTaskProgress(); });
        completed_ = quest->OnQuestCompleted.Connect([this](std::int64_t) { OnQuestCompleted(); });
    }
    if (QuestProcessView* view = processView_.Get()) view->SetQuest(quest);
    GetGameObject().SetActive(true);
    // SetActive(true) is not enough under an inactive parent. The routine is not started there,
    // and the item goes straight to its final state.
    if (!force && GetGameObject().ActiveInHierarchy()) {
        StopRoutine(appear_);
        appear_ = StartRoutine(Appear(firstQuest));
    } else {
        ShowAtOnce();
    }
}

void QuestBarItemController::ShowAtOnce() {
    if (platform::CanvasGroup* group = CanvasGroup()) group->SetAlpha(1);
    if (QuestProcessView* view = processView_.Get()) view->Show();
    if (QuestCompleteView* check = completeView.Get()) check->Hide();
    if (NewQuestView* marker = newQuestView.Get()) marker->Hide();
}

void QuestBarItemController::StopTween(platform::WeakRef<platform::Tween>& tween) {
    if (platform::Tween* running = tween.Get()) running->Kill();
    tween.Reset();
}

platform::Routine QuestBarItemController::Appear(bool firstQuest) {
    platform::LayoutElement* element = LayoutElement();
    if (firstQuest) {
        if (platform::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
        if (element) {
            // A new item starts transparent, outside the layout and with no height, so it grows
            // into place instead of popping in.
            element->ignoreLayout = true;
            element->minHeight = 0;
        }
    }
    QuestProcessView* view = processView_.Get();
    if (view) {
        // The view is switched on for one layout pass and off again once measured; the sequence
        // turns it back on after the item has grown.
        view->GetGameObject().SetActive(true);
        view->Hide();
    }
    if (QuestCompleteView* check = completeView.Get()) {
        check->GetGameObject().SetActive(false);
        check->Hide();
    }
    if (NewQuestView* marker = newQuestView.Get()) {
        marker->GetGameObject().SetActive(false);
        marker->Hide();
    }
    // The title's height is known once the frame has laid it out.
    co_await platform::EndOfFrame();
    // Fetched again because the view may have been destroyed during the wait; the layout element
    // below is treated the same way.
    view = processView_.Get();
    if (view) {
        view->RecalculateHeight();
        view->GetGameObject().SetActive(false);
    }
    element = LayoutElement();
    if (element) element->ignoreLayout = false;
    LayoutChanged.Invoke();

    platform::WeakRef<QuestBarItemController> self(this);
    platform::Sequence& appear = platform::Tweens::Sequence();
    // The height is read after the recalculation. A first quest in progress whose view needs 48
    // grows from 0 to 48, while the width keeps its value.
    if (element) appear.Append(Resize(*element, {element->minWidth, RequiredHeight()}));
    if (platform::CanvasGroup* group = CanvasGroup()) appear.Join(platform::Tweens::Fade(*group, 1.0f, kResizeTime));
    appear.AppendCallback([self] {
        QuestBarItemController* item = self.Get();
        if (!item) return;
        if (QuestProcessView* shown = item->processView_.Get()) shown->GetGameObject().SetActive(true);
        if (QuestCompleteView* check = item->completeView.Get()) check->GetGameObject().SetActive(true);
        if (NewQuestView* marker = item->newQuestView.Get()) marker->GetGameObject().SetActive(true);
    });
    // With a marker, it flashes first and then fades out as the view fades in. Without one, the
    // view fades in straight after the resize.
    if (NewQuestView* marker = newQuestView.Get()) {
        appear.Append(marker->FlashTween());
        appear.Append(marker->FadeOutTween());
        if (view) appear.Join(view->FadeInTween());
    } else if (view) {
        appear.Append(view->FadeInTween());
    }
    appear.SetTarget(this);
    appearTween_ = &appear;
}

void QuestBarItemController::Hide(bool force) {
    if (force) {
        if (platform::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
        return;
    }
    // Both have to stop: a routine still waiting for the end of the frame would start the
    // appearance later, and a running sequence would pull the height against the shrinking.
    StopRoutine(appear_);
    StopTween(appearTween_);
    if (QuestProcessView* view = processView_.Get()) {
        view->Hide();
        view->GetGameObject().SetActive(false);
    }
    if (QuestCompleteView* check = completeView.Get()) {
        check->Hide();
        check->GetGameObject().SetActive(false);
    }
    if (NewQuestView* marker = newQuestView.Get()) {
        marker->Hide();
        marker->GetGameObject().SetActive(false);
    }
    LayoutChanged.Invoke();
    platform::WeakRef<QuestBarItemController> self(this);
    platform::Sequence& disappear = platform::Tweens::Sequence();
    if (platform::LayoutElement* element = LayoutElement()) disappear.Append(Resize(*element, {element->minWidth, 0}));
    if (platform::CanvasGroup* group = CanvasGroup()) disappear.Join(platform::Tweens::Fade(*group, 0.0f, kResizeTime));
    // The object is deactivated only after the shrinking has played, and the weak reference covers
    // an item destroyed before then.
    disappear.AppendCallback([self] {
        if (QuestBarItemController* item = self.Get()) item->GetGameObject().SetActive(false);
    });
    disappear.SetTarget(this);
    appearTween_ = &disappear;
}

void QuestBarItemController::Recalculate() {
    if (QuestProcessView* view = processView_.Get()) view->RecalculateHeight();
}

void QuestBarItemController::OnTaskProgress() {
    QuestEntity* quest = quest_.Get();
    QuestProcessView* view = processView_.Get();
    if (!quest || !view) return;
    view->UpdateProgress(*quest);
    // A pulse still running is killed first, so quick steps restart the pulse instead of stacking
    // several on the view.
    StopTween(progressTween_);
    progressTween_ = &view->PulseTween().SetTarget(this);
}

void QuestBarItemController::OnQuestCompleted() {
    QuestEntity* quest = quest_.Get();
    QuestProcessView* view = processView_.Get();
    if (!quest || !view) return;
    view->UpdateProgress(*quest);
    // Completion shares progressTween_ with the pulse, so it takes the place of one still running.
    StopTween(progressTween_);
    platform::WeakRef<QuestBarItemController> self(this);
    platform::Sequence& completion = platform::Tweens::Sequence();
    completion.Append(view->CompletionTween());
    QuestCompleteView* check = completeView.Get();
    // The check appears along with the view's completion tween and disappears after it.
    // CompletionShown comes last, with or without a check.
    if (check) {
        completion.Join(check->AppearTween());
        completion.Append(check->DisappearTween());
    }
    completion.AppendCallback([self] {
        if (QuestBarItemController* item = self.Get()) item->CompletionShown.Invoke(*item);
    });
    completion.SetTarget(this);
    progressTween_ = &completion;
}

void QuestBarItemController::OnPointerClick(platform::PointerEventData&) {
    QuestEntity* quest = quest_.Get();
    // A click on a finished quest is ignored; one in progress opens the window at that very quest.
    if (!quest || quest->Status() != QuestStatus::InProgress) return;
    if (QuestUIWindowController* window = QuestUIWindowController::Instance())
        window->ShowQuest(QuestType::MainPlot, quest->Id());
}

void QuestBarItemController::OnDestroy() {
    // Both animations work on this item and its views, so they are ended along with it.
    StopTween(appearTween_);
    StopTween(progressTween_);
    Unsubscribe();
}

}  // namespace game::hud
