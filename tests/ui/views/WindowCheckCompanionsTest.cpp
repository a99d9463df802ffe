// The companions shipped in "WindowCheck": the closable panel and its two
// close buttons, the tree walks, the invoker that lifts a card out of the row,
// the value scale, the markers over the two moving cubes, and the row of cards
// that pages itself beside its arrows and page toggles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/UIContainer.h"
#include "framework/views/UIManager.h"
#include "game/GameBootstrap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/ui/views/CompanionsRun.h"
#include "ui/markers/HUDIndicatorView.h"
#include "ui/markers/ScreenMarkerLayer.h"
#include "ui/markers/WorldMarkerSource.h"
#include "ui/scrolling/ElementsScrollingToggleGroup.h"
#include "ui/scrolling/HorizontalElementScrolling.h"
#include "ui/scrolling/WindowMover.h"
#include "ui/views/ClosableWindow.h"
#include "ui/views/ControllerTree.h"
#include "ui/views/EngineEventInvoker.h"
#include "ui/views/TurnOffController.h"
#include "ui/visuals/DelimiterView.h"

namespace viewstest {

// Panels and containers that note each SetActive they get.
std::vector<std::string>* gShown = nullptr;

// The name is noted before the base class acts, so the list gives the order in which the calls
// arrive, including calls to a panel that is already active. While gShown is null nothing is
// noted, which keeps the set-up out of the lists.
class NotingPanel : public framework::UIPanel {
    HF_TYPE_BODY(NotingPanel)
protected:
    void SetActiveInternal(bool state) override {
        if (gShown) gShown->push_back(GetGameObject().Name());
        UIPanel::SetActiveInternal(state);
    }
};
HF_TYPE(NotingPanel, "Tests.Ui.NotingPanel", HF_BASES(framework::UIPanel))

class NotingContainer : public framework::UIContainer {
    HF_TYPE_BODY(NotingContainer)
protected:
    // Containers need an override of their own, as they derive from UIContainer and not from
    // NotingPanel. Both write to the same list, so one sequence covers panels and containers.
    void SetActiveInternal(bool state) override {
        if (gShown) gShown->push_back(GetGameObject().Name());
        UIContainer::SetActiveInternal(state);
    }
};
HF_TYPE(NotingContainer, "Tests.Ui.NotingContainer", HF_BASES(framework::UIContainer))

namespace {

using platform::GameObject;

class WindowCheckCompanions : public CompanionsRun {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the bodies run only once the
    // scene has been entered.
    void SetUp() override { ASSERT_TRUE(Enter("WindowCheck", "CompanionsCanvas")); }

    // The object is still active while it is parented and Reset runs; it is switched off only at
    // the end. Without a parent it stays at the top level, as the root container of the tree test
    // does.
    template <class T>
    T& Add(const std::string& name, GameObject* parent, bool active) {
        GameObject& go = GameObject::Create(name);
        if (parent) go.GetTransform().SetParent(&parent->GetTransform(), false);
        T& view = go.AddComponent<T>();
        view.Reset();
        go.SetActive(active);
        return view;
    }
};

TEST_F(WindowCheckCompanions, EitherCloseButtonRaisesOneCloseAPressAndTheTreeWalksUp) {
    auto* window = GameObject::Find("ClosablePanel")->GetComponent<game::views::ClosableWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->closeButtons.size(), 2u);
    int closes = 0;
    platform::Connection heard = window->ConnectOnClose([&] { ++closes; });
    // Going back to the first button shows that a press does not use up its listener. The count
    // must rise by exactly one each time, to 1, 2 and 3; a button wired twice would already give 2
    // after the first press.
    const std::vector<int> presses{0, 1, 0};
    for (std::size_t i = 0; i < presses.size(); ++i) {
        window->closeButtons[static_cast<std::size_t>(presses[i])]->onClick.Invoke();
        EXPECT_EQ(closes, static_cast<int>(i) + 1);
    }
    EXPECT_TRUE(window->IsActive()) << "closing is the owner's decision";
    heard.Disconnect();
    window->Close();
    EXPECT_EQ(closes, 3) << "no listener, nothing happens";

    auto* root = GameObject::Find("CompanionsCanvas")->GetComponent<framework::UIContainer>();
    ASSERT_EQ(window->Parent(), root);
    EXPECT_EQ(&game::views::ControllerTree::GetRoot(*root), root) << "a container without a parent is its own root";

    // Below an active root: three hidden containers, nearest last, and a hidden panel.
    framework::UIManager* ui = game::GameBootstrap::Instance()->GetUIManager();
    ASSERT_NE(ui, nullptr);
    auto& top = Add<NotingContainer>("Top", nullptr, true);
    auto& far = Add<NotingContainer>("Far", &top.GetGameObject(), false);
    auto& middle = Add<NotingContainer>("Middle", &far.GetGameObject(), false);
    auto& near = Add<NotingContainer>("Near", &middle.GetGameObject(), false);
    auto& deep = Add<NotingPanel>("Deep", &near.GetGameObject(), false);
    auto& shallow = Add<NotingPanel>("Shallow", &top.GetGameObject(), false);
    // Runs once the whole tree stands, and before the root is registered or anything climbs from a
    // panel to its parents.
    for (framework::UIContainer* c : {static_cast<framework::UIContainer*>(&top), static_cast<framework::UIContainer*>(&far),
                                      static_cast<framework::UIContainer*>(&middle), static_cast<framework::UIContainer*>(&near)})
        c->CollectChildPanels();
    ASSERT_TRUE(ui->RegisterRoot(top));
    EXPECT_EQ(&game::views::ControllerTree::GetRoot(near), &top);

    struct Case {
        framework::UIPanel* panel;
        std::vector<std::string> shown;
    };
    // The cases share one tree, so their order matters. Shallow sits right under Top, which is
    // active, and needs no parent shown. Deep is shown first, then its hidden containers from the
    // nearest outwards, up to the active Top. The third case relies on the second having left that
    // whole path visible.
    const Case cases[] = {
        {&shallow, {"Shallow"}},
        {&deep, {"Deep", "Near", "Middle", "Far"}},
        {&deep, {"Deep"}},  // visible already: it alone still gets the call
    };
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        // The list is local to this pass of the loop, so gShown points to it just for the one call
        // and is cleared before the list goes away.
        gShown = &shown;
        framework::UIPanel& result = game::views::ControllerTree::ActivateWithParents(*c.panel);
        gShown = nullptr;
        EXPECT_EQ(&result, c.panel);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(c.panel->IsActive());
    }
    // The binding is a check in itself: it would not compile if the function returned a plain
    // UIPanel reference.
    NotingPanel& typed = game::views::ControllerTree::ActivateWithParents(shallow);
    EXPECT_EQ(&typed, &shallow) << "the panel's own type comes back";
}

TEST_F(WindowCheckCompanions, TheInvokerLiftsTheLastCardOutAndItsButtonPutsItBack) {
    EXPECT_EQ(platform::FindObjectOfType<game::views::TurnOffController>(true), nullptr) << "it removed itself";
    EXPECT_NE(GameObject::Find("OpenedCardPlace"), nullptr) << "its object stays";

    auto* invoker = GameObject::Find("CardInvoker")->GetComponent<game::views::EngineEventInvoker>();
    auto* card = GameObject::Find("Card7")->GetComponent<game::scrolling::WindowMover>();
    ASSERT_NE(invoker, nullptr);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->Scrolling(), nullptr);
    platform::Transform* openedPlace = &GameObject::Find("OpenedCardPlace")->GetTransform();
    // The event is raised directly and no frame is stepped, so the card must have changed parent
    // by the time Invoke returns.
    invoker->buttons[0]->onClick.Invoke();
    EXPECT_EQ(card->GetGameObject().GetTransform().Parent(), openedPlace);
    EXPECT_TRUE(card->IsActive());

    GameObject::Find("PutCardBack")->GetComponent<platform::Button>()->onClick.Invoke();
    EXPECT_FALSE(card->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->GetGameObject().GetTransform().Parent(), &GameObject::Find("CardRow")->GetTransform());

    // Hidden, the invoker's button does nothing; Invoke still works.
    invoker->GetGameObject().SetActive(false);
    // Raising the event by hand passes by any input handling that would ignore a hidden button, so
    // it is the invoker that must not answer. The card was put away just before, so opening it by
    // mistake would show.
    invoker->buttons[0]->onClick.Invoke();
    EXPECT_FALSE(card->GetGameObject().ActiveSelf());
    invoker->Invoke();
    EXPECT_TRUE(card->GetGameObject().ActiveSelf()) << "called directly, it still opens the card";
    EXPECT_EQ(card->GetGameObject().GetTransform().Parent(), openedPlace);
}

TEST_F(WindowCheckCompanions, TheValueScaleRunsFromZeroToAHundred) {
    auto* scale = GameObject::Find("ValueScale")->GetComponent<game::visuals::DelimiterView>();
    ASSERT_NE(scale, nullptr);
    // The scale comes from the scene here, so its saved settings are under test: four steps of 100
    // / 4 = 25 after the minimum's label.
    std::vector<std::string> texts{scale->minLabel->label->GetText()};
    for (const auto& part : scale->ShownParts()) texts.push_back(part->label->GetText());
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "25", "50", "75", "100"}));
}

TEST_F(WindowCheckCompanions, MarkersFollowTheCubesAndStickToTheEdgeAsTheyLeave) {
    auto* layer = GameObject::Find("MarkerLayer")->GetComponent<game::markers::ScreenMarkerLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->MarkerCount(), 2u);
    auto* leftCube = GameObject::Find("MarkerCube0");
    auto* rightCube = GameObject::Find("MarkerCube1");
    auto* left = leftCube->GetComponent<game::markers::WorldMarkerSource>()->marker.Get();
    auto* right = rightCube->GetComponent<game::markers::WorldMarkerSource>()->marker.Get();
    // Marker positions are measured from the centre of this area, so its side edges lie at plus
    // and minus half the width.
    const platform::Rect area = layer->markerArea->rect();
    EXPECT_TRUE(left->GetGameObject().ActiveSelf()) << "shown on screen too";
    EXPECT_FALSE(right->GetGameObject().ActiveSelf()) << "only off screen";

    StepSeconds(3.0f);  // each cube has moved 12 units outwards, past the screen's edge
    EXPECT_TRUE(right->GetGameObject().ActiveSelf());
    // A marker at the edge stays wholly inside, its centre half its own width in. In an area 800
    // wide, a marker 40 wide would stop at 400 - 20 = 380, and at -380 on the left.
    EXPECT_NEAR(right->Position().x, area.width / 2 - right->Size().x / 2, 1e-2f);
    EXPECT_NEAR(left->Position().x, -area.width / 2 + left->Size().x / 2, 1e-2f);
    // Turning the unit x vector by the arrow's rotation gives the direction it points in. An x
    // above 0.9 means within about 25 degrees of straight right, which leaves room for the cube's
    // height on the screen.
    EXPECT_GT((right->arrow->Rotation() * platform::Vector3(1, 0, 0)).x, 0.9f) << "the arrow points right";
    EXPECT_LT((left->arrow->Rotation() * platform::Vector3(1, 0, 0)).x, -0.9f) << "and left";

    // A destroyed cube leaves no marker behind.
    platform::Destroy(*leftCube);
    // Destroy does not act at once as DestroyImmediate does, so frames have to pass before the
    // marker can be gone. The left pointer must not be used after this.
    game.Engine().StepFrames(2);
    EXPECT_EQ(layer->MarkerCount(), 1u);
}

TEST_F(WindowCheckCompanions, TheRowOfCardsPagesItselfBesideItsArrowsAndToggles) {
    auto* row = GameObject::Find("CardRow");
    auto* list = row->GetComponent<game::scrolling::HorizontalElementScrolling>();
    auto* toggles = row->GetComponent<game::scrolling::ElementsScrollingToggleGroup>();
    platform::Transform& canvas = GameObject::Find("CompanionsCanvas")->GetTransform();
    // This arrow is hidden on the first page; looking it up among the canvas's children finds it
    // all the same. The pointers are kept, as both arrows come and go while the row pages.
    ASSERT_NE(canvas.Find("PreviousArrow"), nullptr);
    GameObject* previous = &canvas.Find("PreviousArrow")->GetGameObject();
    GameObject* next = &canvas.Find("NextArrow")->GetGameObject();
    ASSERT_EQ(list->Count(), 8);
    ASSERT_EQ(toggles->Toggles().size(), 8u);
    struct Page {
        int selected;
        bool previousShown, nextShown;
    };
    // The numbers fit pages of three among eight cards: 0, then 3, then not 6, which would leave
    // only two cards, but 8 - 3 = 5. There the next arrow goes, and the following turn wraps round
    // to 0.
    const Page pages[] = {{0, false, true}, {3, true, true}, {5, true, false}, {0, false, true}};
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        SCOPED_TRACE(i);
        // No arrow or toggle is pressed: each wait must contain exactly one turn made by the row
        // itself. The first page is read as the scene opens, without a wait.
        if (i > 0) StepSeconds(3.1f);
        EXPECT_EQ(list->GetRangePacked().Selected, pages[i].selected);
        EXPECT_TRUE(toggles->Toggles()[static_cast<std::size_t>(pages[i].selected)]->IsOn());
        EXPECT_EQ(previous->ActiveSelf(), pages[i].previousShown);
        EXPECT_EQ(next->ActiveSelf(), pages[i].nextShown);
    }
}

}  // namespace
}  // namespace viewstest
