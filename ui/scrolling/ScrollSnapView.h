#pragma once
// Turns a scroll view whose content holds one child per page into a pager:
// Setup lays the pages side by side (or one under another), a drag ends on
// the nearest page, a quick flick (under fastSwipeTime, longer than
// fastSwipeMinDistance, shorter than a page) turns exactly one page, and the
// content glides to the chosen page at glideRate per second. A label shows
// "page/count" and the page-dot toggles of the chosen page turn on.
//
// It sits on the scroll view's object and hears the same drag events. With no
// pages there is nowhere to go: jumps, glides and drags change nothing.
// The last one created is Instance().

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game::scrolling {

class ScrollSnapView : public platform::Behaviour,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
    HF_TYPE_BODY(ScrollSnapView)
public:
    float glideRate = 10;
    float fastSwipeTime = 0.3f;
    float fastSwipeMinDistance = 100;
    int startPage = 0;
    bool setupOnInit = false;
    platform::WeakRef<platform::Text> pageLabel;
    platform::WeakRef<platform::GameObject> pageToggleContainer;

    static ScrollSnapView* Instance();

    // Runs Setup when setupOnInit is on (scene events call it).
    void Init();
    // Lays the current children out as pages, jumps to the start page, selects
    // its toggle and writes the label.
    void Setup();
    void NextPage() { GlideTo(currentPage_ + 1); }
    void PreviousPage() { GlideTo(currentPage_ - 1); }
    void JumpTo(int page);
    void GlideTo(int page);

    int PageCount() const { return pageCount_; }
    int CurrentPage() const { return currentPage_; }
    bool IsHorizontal() const { return horizontal_; }
    bool IsGliding() const { return gliding_; }
    int ContainerSize() const { return containerSize_; }
    const std::vector<platform::Vector2>& PagePositions() const { return pagePositions_; }
    // The page whose position lies nearest the content's (the current page without any).
    int NearestPage() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

private:
    void TakeParts();
    void LayOutPages();
    void SelectToggle(int page);
    void WriteLabel();
    platform::Vector2 ContentPosition() const;

    platform::WeakRef<platform::ScrollRect> scroll_;
    platform::WeakRef<platform::RectTransform> own_;
    platform::WeakRef<platform::RectTransform> content_;
    std::vector<platform::Vector2> pagePositions_;
    int pageCount_ = 0;
    int currentPage_ = 0;
    int containerSize_ = 0;
    bool horizontal_ = true;
    bool gliding_ = false;
    platform::Vector2 glideTarget_;
    bool dragging_ = false;
    double dragStartTime_ = 0;
    platform::Vector2 dragStartPosition_;
};
HF_TYPE(ScrollSnapView, "Survival.UI.ScrollSnapView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ScrollSnapView, glideRate, fastSwipeTime, fastSwipeMinDistance, startPage, setupOnInit, pageLabel,
          pageToggleContainer)

}  // namespace game::scrolling
