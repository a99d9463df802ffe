// The world map's help: the arrows made on the named anchors and the slide each
// press starts, the player focus from the saved map position, the map points
// (with and without a scene) and the level stars.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/prefs/PrefsX.h"
#include "game/map/help/LevelStarsDisplay.h"
#include "game/map/help/MapHelpIndicators.h"
#include "game/map/help/MapPlayerFocus.h"
#include "game/map/help/MapPointSelector.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/GameWorld.h"

namespace maptest {
namespace {

using platform::Vector3;

class LoadLog : public platform::Object {
    HF_TYPE_BODY(LoadLog)
public:
    std::vector<std::string> scenes;
    void On(const game::SceneLoadRequest& e) { scenes.insert(scenes.end(), e.Scenes.begin(), e.Scenes.end()); }
};
HF_TYPE(LoadLog, "Tests.MapHelp.LoadLog", HF_BASES(platform::Object))

class MapHelpTest : public gametest::CoreWorld {
protected:
    static platform::GameObject& Ui(const std::string& name, platform::GameObject* parent = nullptr) {
        platform::GameObject& made = platform::GameObject::Create(name);
        made.AddComponent<platform::RectTransform>();
        if (parent) made.GetTransform().SetParent(&parent->GetTransform(), false);
        return made;
    }
    static void Place(platform::GameObject& object, platform::Vector2 at) {
        object.GetComponent<platform::RectTransform>()->SetAnchoredPosition(at);
    }
    static platform::Vector2 At(platform::GameObject& object) {
        return object.GetComponent<platform::RectTransform>()->AnchoredPosition();
    }
    void Seconds(float total, float frame = 0.05f) {
        for (float t = 0; t < total - 1e-4f; t += frame) engine.StepFrames(1, frame);
    }

    // The map content with its seven map objects, the eight anchors as the
    // canvas indicators name them, and the arrow templates.
    game::MapHelpIndicators& Help() {
        platform::GameObject& content = Ui("MapContent");
        const char* objects[] = {"Home", "VENDOR", "Plane crash", "Car accident", "Humanitarian aid", "Raider", "Event"};
        for (const char* name : objects) mapObjects.push_back(&Ui(name, &content));
        for (auto name : game::MapHelpIndicators::kAnchorNames) {
            platform::GameObject& anchor = Ui(std::string(name));
            anchor.AddComponent<platform::Image>().sprite = nullptr;
        }
        platform::GameObject& holder = platform::GameObject::Create("Help");
        holder.SetActive(false);
        auto& help = holder.AddComponent<game::MapHelpIndicators>();
        help.mapContent = &content;
        help.home = mapObjects[0];
        help.vendor = mapObjects[1];
        help.planeCrash = mapObjects[2];
        help.carAccident = mapObjects[3];
        help.humanitarianAid = mapObjects[4];
        help.raider = mapObjects[5];
        help.event = mapObjects[6];
        for (const char* name : {"HomeArrow", "Arrow", "PlayerArrow"}) {
            platform::GameObject& arrow = Ui(name);
            arrow.AddComponent<platform::Image>();
            arrow.AddComponent<platform::Button>();
            help.templates.emplace_back(&arrow);
        }
        holder.SetActive(true);
        Step();
        return help;
    }

    std::vector<platform::GameObject*> mapObjects;
};

TEST_F(MapHelpTest, EachArrowSlidesTheMapToItsTargetInAboutASecond) {
    game::PrefsX::SetVector3("localPosition", {-40, 25, 0});
    game::MapHelpIndicators& help = Help();
    const platform::Vector2 spots[] = {{100, 50}, {-300, 120}, {0, -80}, {10, 10}, {400, 400}, {-5, 7}, {60, -60}};
    for (std::size_t i = 0; i < std::size(spots); ++i) Place(*mapObjects[i], spots[i]);
    struct Case {
        int anchor;
        platform::Vector2 content;
    } cases[] = {{0, {-100, -50}}, {1, {300, -120}}, {2, {0, 80}}, {3, {-10, -10}}, {4, {-400, -400}},
                 {5, {40, -25}},   {6, {5, -7}},     {7, {-60, 60}}};
    platform::GameObject* content = help.mapContent.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(game::MapHelpIndicators::kFocusNames[c.anchor]);
        platform::GameObject* arrow = help.Arrow(c.anchor);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->GetTransform().Parent(), &help.Anchor(c.anchor)->GetTransform());
        EXPECT_EQ(arrow->GetTransform().LocalPosition(), (Vector3{0, -10, 0}));
        arrow->GetComponent<platform::Button>()->onClick.Invoke();
        EXPECT_TRUE(help.Moving());
        Seconds(1.1f);
        EXPECT_FALSE(help.Moving());
        EXPECT_NEAR(At(*content).x, c.content.x, 1e-2);
        EXPECT_NEAR(At(*content).y, c.content.y, 1e-2);
    }
}

TEST_F(MapHelpTest, AnUnknownNameOrASecondPressSlidesAgainFromWhereTheMapIs) {
    game::MapHelpIndicators& help = Help();
    Place(*mapObjects[1], {200, 0});
    help.Focus("Vendor");
    Seconds(0.3f);
    const float partWay = At(*help.mapContent.Get()).x;
    EXPECT_LT(partWay, -1);
    EXPECT_GT(partWay, -200);
    help.Focus("Vendor");
    Seconds(0.3f);
    EXPECT_TRUE(help.Moving());
    EXPECT_LT(At(*help.mapContent.Get()).x, partWay);
    Seconds(1.0f);
    help.Focus("Nowhere");
    EXPECT_TRUE(help.Moving());
    EXPECT_EQ(help.Target(), (Vector3{200, 0, 0}));
    Seconds(1.1f);
    EXPECT_NEAR(At(*help.mapContent.Get()).x, -200, 1e-2);
}

TEST_F(MapHelpTest, AnAnchorWhoseMapObjectIsInactiveIsHiddenWithItsArrow) {
    game::MapHelpIndicators& help = Help();
    mapObjects[3]->SetActive(false);
    help.Anchor(0)->GetComponent<platform::Image>()->sprite =
        platform::Resources::Load<platform::Sprite>("Sprites/MiniMap/LootStar");
    Step();
    EXPECT_FALSE(help.Anchor(3)->ActiveSelf());
    EXPECT_FALSE(help.Arrow(3)->ActiveInHierarchy());
    EXPECT_TRUE(help.Anchor(1)->ActiveSelf());
    EXPECT_TRUE(help.Arrow(0)->GetComponent<platform::Image>()->Enabled());
    EXPECT_FALSE(help.Arrow(1)->GetComponent<platform::Image>()->Enabled());
    help.Anchor(0)->GetComponent<platform::Image>()->sprite = nullptr;
}

TEST_F(MapHelpTest, ThePlayerFocusSlidesToTheSavedMapPosition) {
    game::PrefsX::SetVector3("localPosition", {30, -12, 0});
    platform::GameObject& content = Ui("MapContent");
    auto& focus = platform::GameObject::Create("Focus").AddComponent<game::MapPlayerFocus>();
    focus.mapContent = &content;
    Step();
    EXPECT_FALSE(focus.Moving());
    focus.FocusOnPlayer();
    Seconds(1.1f);
    EXPECT_NEAR(At(content).x, -30, 1e-2);
    EXPECT_NEAR(At(content).y, 12, 1e-2);
}

TEST_F(MapHelpTest, AMapPointShowsItsCaptionAndLoadsItsSceneWhenItHasOne) {
    LoadLog loads;
    Bus().Subscribe<game::SceneLoadRequest>(&loads, &LoadLog::On);
    platform::GameObject& root = platform::GameObject::Create("Points");
    platform::GameObject& label = Ui("Caption");
    auto& text = label.AddComponent<platform::Text>();
    auto& selector = platform::GameObject::Create("Selector").AddComponent<game::MapPointSelector>();
    selector.pointsRoot = &root.GetTransform();
    selector.captionLabel = &text;
    struct Case {
        const char* caption;
        const char* scene;
        game::MapPointKind kind;
    } cases[] = {{"The old well", "", game::MapPointKind::WOODS},
                 {"Down by the water", "Level02", game::MapPointKind::RIVER},
                 {"Nowhere at all", "NoSuchScene", game::MapPointKind::ROCKS}};
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        platform::GameObject& object = Ui(c.caption, &root);
        auto& point = object.AddComponent<game::MapPoint>();
        point.caption = c.caption;
        point.sceneName = c.scene;
        point.kind = c.kind;
        point.selector = &selector;
        platform::PointerEventData click;
        point.OnPointerClick(click);
        EXPECT_EQ(text.text, c.caption);
        EXPECT_EQ(selector.SelectedKind(), c.kind);
        EXPECT_EQ(selector.CurrentKind(), 0);
        if (*c.scene) expected.push_back(c.scene);
        EXPECT_EQ(loads.scenes, expected);
    }
    selector.Commit();
    EXPECT_EQ(selector.CurrentKind(), static_cast<int>(game::MapPointKind::ROCKS));
    // A point outside the list changes nothing.
    auto& stray = Ui("Stray").AddComponent<game::MapPoint>();
    stray.caption = "Stray";
    selector.Select(stray);
    EXPECT_EQ(text.text, "Nowhere at all");
    Bus().Unsubscribe<game::SceneLoadRequest>(&loads, &LoadLog::On);
}

TEST_F(MapHelpTest, LevelStarsShowTheirGroupsPictures) {
    auto& stars = platform::GameObject::Create("Stars").AddComponent<game::LevelStarsDisplay>();
    auto group = [] {
        game::LevelStarsDisplay::Group made;
        for (int i = 0; i < 6; ++i) made.emplace_back(&platform::GameObject::Create("Star"));
        return made;
    };
    stars.levelGroup = group();
    for (auto& g : stars.starGroups) g = group();
    stars.notFinal = &platform::GameObject::Create("NotFinal");
    stars.final = &platform::GameObject::Create("Final");
    auto shown = [](const game::LevelStarsDisplay::Group& g) {
        std::set<int> numbers;
        for (std::size_t i = 0; i < g.size(); ++i)
            if (g[i].Get()->ActiveSelf()) numbers.insert(static_cast<int>(i) + 1);
        return numbers;
    };
    struct Case {
        int value;
        std::set<int> pictures;
        bool notFinal, final;
    } cases[] = {{1, {1, 4}, true, false},          {2, {1, 2, 4, 5}, true, false}, {3, {1, 2, 3, 4, 5, 6}, true, false},
                 {4, {}, false, true},              {5, {}, true, false},           {0, {}, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        stars.level = c.value;
        stars.stars = {c.value, c.value, 1, 0};
        stars.Show();
        EXPECT_EQ(shown(stars.levelGroup), c.pictures);
        EXPECT_EQ(stars.notFinal.Get()->ActiveSelf(), c.notFinal);
        EXPECT_EQ(stars.final.Get()->ActiveSelf(), c.final);
        // Star groups stop at three.
        EXPECT_EQ(shown(stars.starGroups[0]), c.value <= 3 ? c.pictures : std::set<int>{});
        EXPECT_EQ(shown(stars.starGroups[2]), (std::set<int>{1, 4}));
        EXPECT_TRUE(shown(stars.starGroups[3]).empty());
    }
}

} // namespace
} // namespace maptest
