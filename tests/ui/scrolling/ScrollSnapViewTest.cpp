// The pager over a scroll view: where drags and flicks end, the glide, the
// label and the page dots, pages added after start-up, and a pager without
// pages. Gestures go through the event system, so the scroll view moves the
// content as the pointer moves and the pager decides where it ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/scrolling/NotesPageToggle.h"
#include "ui/scrolling/ScrollSnapView.h"

namespace scrollsnaptest {
namespace {

using game::scrolling::NotesPageToggle;
using game::scrolling::ScrollSnapView;
using platform::RectTransform;
using platform::Vector2;

constexpr float kPage = 400;
const Vector2 kCentre{960, 540};

class Pager : public platform::testing::UiTestWorld {
protected:
    // A pager of `pages` pages, 400 by 300, in the middle of the screen, with
    // a label and a dot per page.
    void Build(int pages, bool horizontal = true, bool vertical = false) {
        RectTransform& view = *MakeImage("NotesScrollView", kCentre, {kPage, 300}).GetRectTransform();
        viewObject = &view.GetGameObject();
        viewObject->SetActive(false);
        scroll = &viewObject->AddComponent<platform::ScrollRect>();
        scroll->horizontal = horizontal;
        scroll->vertical = vertical;
        content = &MakeRect("Content", {0, 0}, {kPage, 300}, &view.GetTransform());
        scroll->content = content;
        for (int i = 0; i < pages; ++i) AddPage();
        label = &MakeRect("Label", {0, -200}, {100, 30}).GetGameObject().AddComponent<platform::Text>();
        dots = &MakeRect("Dots", {0, -250}, {300, 30}).GetGameObject();
        for (int i = 0; i < pages; ++i) {
            platform::GameObject& dot = MakeRect("Dot" + std::to_string(i), {0, 0}, {20, 20}, &dots->GetTransform()).GetGameObject();
            auto& toggle = dot.AddComponent<platform::Toggle>();
            toggle.SetIsOnWithoutNotify(false);
            dot.AddComponent<NotesPageToggle>().pageIndex = i;
        }
        pager = &viewObject->AddComponent<ScrollSnapView>();
        pager->pageLabel = label;
        pager->pageToggleContainer = dots;
        viewObject->SetActive(true);
        Step();
    }

    void AddPage() {
        MakeRect("Page" + std::to_string(content->GetTransform().ChildCount()), {0, 0}, {kPage, 300},
                 &content->GetTransform())
            .GetGameObject()
            .AddComponent<platform::Image>();
    }

    // A drag of dx across the pager over `frames` frames, then time to glide.
    void Drag(float dx, int frames) {
        std::vector<Vector2> points;
        for (int i = 1; i <= frames; ++i) points.push_back(kCentre + Vector2(dx * static_cast<float>(i) / frames, 0));
        platform::InputScript script;
        script.MoveMouse(kCentre).Wait(1).MouseDown(0, kCentre).Wait(1);
        for (Vector2 p : points) script.MoveMouse(p).Wait(1);
        script.MouseUp(0, points.back()).Play();
        Step(frames + 3);
        Step(60);
    }

    bool DotOn(int i) const {
        return dots->GetTransform().GetChild(i)->GetGameObject().GetComponent<platform::Toggle>()->IsOn();
    }

    platform::GameObject* viewObject = nullptr;
    platform::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    platform::Text* label = nullptr;
    platform::GameObject* dots = nullptr;
    ScrollSnapView* pager = nullptr;
};

TEST_F(Pager, SetupLaysPagesSideBySideAndShowsTheFirst) {
    Build(3);
    pager->Setup();
    EXPECT_EQ(ScrollSnapView::Instance(), pager);
    EXPECT_EQ(pager->PageCount(), 3);
    EXPECT_EQ(content->sizeDelta, Vector2(3 * kPage, 0));
    EXPECT_EQ(content->anchoredPosition, Vector2(kPage, 0));
    EXPECT_EQ(pager->PagePositions(), (std::vector<Vector2>{{kPage, 0}, {0, 0}, {-kPage, 0}}));
    auto* second = content->GetTransform().GetChild(1)->GetGameObject().GetComponent<RectTransform>();
    EXPECT_EQ(second->anchoredPosition, Vector2(0, 0));
    EXPECT_EQ(label->text, "1/3");
    EXPECT_TRUE(DotOn(0));
}

struct DragCase {
    const char* name;
    int startPage;
    float dx;  // the pointer's move; leftwards turns to later pages
    int frames;
    int page;
};

TEST_F(Pager, DragsAndFlicksEndOnAPage) {
    const DragCase cases[] = {
        // 240 of 400 over a second: page 1 is nearer.
        {"slow drag of 60 %", 0, -240, 30, 1},
        {"slow drag of 40 % stays", 0, -160, 30, 0},
        // About 150 units in under 0.2 s: one page on, though under half a page moved.
        {"flick of 150 units", 0, -150, 5, 1},
        {"flick back", 1, 150, 5, 0},
        // Longer than a page: the nearest page, as for a slow drag.
        {"flick longer than a page", 0, -900, 5, 2},
        {"flick past the last page", 2, -150, 5, 2},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(3);
        pager->startPage = c.startPage;
        pager->Setup();
        Drag(c.dx, c.frames);
        EXPECT_EQ(pager->CurrentPage(), c.page);
        EXPECT_FALSE(pager->IsGliding());
        EXPECT_EQ(content->anchoredPosition, pager->PagePositions()[static_cast<std::size_t>(c.page)]);
        EXPECT_EQ(label->text, std::to_string(c.page + 1) + "/3");
        EXPECT_TRUE(DotOn(c.page));
        EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));
        viewObject->SetActive(false);
        platform::DestroyImmediate(*viewObject);
    }
}

TEST_F(Pager, NextAndPreviousGlideWithinThePages) {
    Build(3);
    pager->Setup();
    pager->PreviousPage();
    EXPECT_EQ(pager->CurrentPage(), 0);
    pager->NextPage();
    EXPECT_EQ(label->text, "2/3");
    EXPECT_TRUE(pager->IsGliding());
    Step(60);
    EXPECT_EQ(content->anchoredPosition, Vector2(0, 0));
}

TEST_F(Pager, PagesAddedAfterStartUpAreMeasuredAtSetup) {
    Build(2);
    pager->Setup();
    AddPage();
    AddPage();
    pager->startPage = 3;
    pager->Setup();
    EXPECT_EQ(pager->PageCount(), 4);
    EXPECT_EQ(content->sizeDelta.x, 4 * kPage);
    EXPECT_EQ(pager->CurrentPage(), 3);
    EXPECT_EQ(label->text, "4/4");
}

TEST_F(Pager, WithoutPagesJumpsGlidesAndDragsChangeNothing) {
    Build(0);
    pager->Setup();
    pager->NextPage();
    pager->JumpTo(2);
    EXPECT_FALSE(pager->IsGliding());
    Drag(-150, 5);
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(label->text, "");
}

TEST_F(Pager, BothOrNeitherDirectionWarnsAndPagesHorizontally) {
    Build(2, true, true);
    EXPECT_TRUE(log.Contains("Confusing setting of horizontal/vertical direction. Default set to horizontal.",
                             platform::LogLevel::Warning));
    EXPECT_TRUE(pager->IsHorizontal());
}

TEST_F(Pager, VerticalPagesStackDownwards) {
    Build(3, false, true);
    pager->Setup();
    EXPECT_FALSE(pager->IsHorizontal());
    EXPECT_EQ(content->sizeDelta, Vector2(0, 900));
    EXPECT_EQ(pager->PagePositions(), (std::vector<Vector2>{{0, -300}, {0, 0}, {0, 300}}));
}

}  // namespace
}  // namespace scrollsnaptest
