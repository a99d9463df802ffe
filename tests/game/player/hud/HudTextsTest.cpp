// The HUD's floating texts and clock as the booted game ships them: the
// colours of a text, a full pool taking its oldest item again, a creature's
// damage number on the bunker floor, the clock over the time of day, and the
// home HUD's date and time, and a quest marker leaning toward the camera.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/actors/character/EnemyCharacter.h"
#include "game/core/clock/WorldTime.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/items/DamageInfo.h"
#include "game/loot/BoxTrigger.h"
#include "game/player/hud/CameraPitchBillboard.h"
#include "game/player/hud/DateUpdater.h"
#include "game/player/hud/FloatingTextController.h"
#include "game/player/hud/FloatingTextMy.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/hud/WorldTimeText.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/widgets/Text.h"
#include "services/time/TimeService.h"
#include "tests/game/BootedGame.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace hudtextstest {
namespace {

using game::FloatingTextController;
using game::FloatingTextMy;

// The booted game at home, where a fresh game starts.
class HomeHud : public ::testing::Test {
protected:
    HomeHud() : game(data.Path()) {
        started = game.StartUp(true) &&
                  game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; },
                                         120);
        game.Engine().StepFrames(2);
    }
    static int ShownCount() {
        int shown = 0;
        for (const auto& item : FloatingTextController::Instance()->Pool())
            shown += item.Get() && item->GetGameObject().ActiveSelf();
        return shown;
    }

    platform::testing::TemporaryFolder data;
    gametest::BootedGame game;
    bool started = false;
};

TEST(WorldTimeClock, HoursAndMinutesAreHeldToTheirRangeAndWrittenWithTwoDigits) {
    struct Case {
        int hours, minutes;
        const char* text;
    };
    const Case cases[] = {{7, 5, "07:05"}, {25, -3, "24:00"}, {-1, 61, "00:60"}, {0, 0, "00:00"}, {13, 30, "13:30"}};
    for (const Case& c : cases) {
        game::WorldTime time;
        time.Set(c.hours, c.minutes);
        EXPECT_EQ(time.ToText(), c.text) << c.hours << " h " << c.minutes << " min";
    }
}

TEST_F(HomeHud, TheHudClockShowsTheTimeOfDay) {
    ASSERT_TRUE(started);
    auto* clock = platform::FindObjectOfType<game::WorldTimeText>();
    ASSERT_NE(clock, nullptr) << "the HUD carries the clock";
    game::GameManager::Instance()->TimeController()->SetCurrentTimeOfDay(0.75f);
    game.Engine().StepFrames(1);
    EXPECT_EQ(clock->GetComponent<platform::Text>()->GetText(), "18:00");
    gametest::ExpectNoErrors(game.log);
}

TEST_F(HomeHud, ATextTakesItsColourFromItsSignAndTheHitsKind) {
    ASSERT_TRUE(started);
    FloatingTextController* texts = FloatingTextController::Instance();
    ASSERT_NE(texts, nullptr) << "the HUD carries the floating texts";
    ASSERT_EQ(texts->Pool().size(), FloatingTextController::kPoolSize);
    FloatingTextMy& item = *texts->Pool()[0].Get();
    platform::Text& label = *item.text.Get();
    const platform::Color before{0.1f, 0.2f, 0.3f, 1};
    struct Case {
        const char* text;
        bool sneaking, player;
        const char* shown;
        platform::Color colour;
    };
    const Case cases[] = {
        {"12", false, false, "12", item.negativeColor},
        {"+12", false, false, "+12", item.positiveColor},
        {"7", false, false, "7", before},
        {"12", true, false, "12!", item.sneakingColor},
        {"+12", true, false, "+12!", item.sneakingColor},
        {"-4", false, true, "-4", item.playerColor},
    };
    for (const Case& c : cases) {
        label.SetColor(before);
        item.SetText(c.text, false, c.sneaking, c.player);
        EXPECT_EQ(label.GetText(), c.shown) << c.text;
        EXPECT_EQ(label.GetColor(), c.colour) << c.text << (c.sneaking ? " sneaking" : "");
    }
    label.SetColor(before);
    item.SetText("+3", true, false, false);
    EXPECT_EQ(label.GetColor(), before) << "keep colour";
}

TEST_F(HomeHud, AFullPoolTakesItsOldestTextAgainAndMakesNothing) {
    ASSERT_TRUE(started);
    FloatingTextController* texts = FloatingTextController::Instance();
    ASSERT_NE(texts, nullptr);
    const auto* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    const std::size_t children = texts->GetTransform().ChildCount();
    for (int i = 0; i < 30; ++i) FloatingTextController::Show(std::to_string(i), player->GetTransform(), false, false);
    EXPECT_EQ(ShownCount(), 30);
    const FloatingTextMy* first = texts->Pool()[0].Get();
    EXPECT_EQ(first->text.Get()->GetText(), "0");
    FloatingTextController::Show("30", player->GetTransform(), false, false);
    FloatingTextController::Show("31", player->GetTransform(), false, false);
    EXPECT_EQ(ShownCount(), 30);
    EXPECT_EQ(first->text.Get()->GetText(), "30") << "the oldest text shows the newest hit";
    EXPECT_EQ(texts->Pool()[1]->text.Get()->GetText(), "31");
    EXPECT_EQ(texts->Pool()[2]->text.Get()->GetText(), "2");
    EXPECT_EQ(texts->GetTransform().ChildCount(), children) << "nothing is made per text";
    game.Engine().StepFrames(40);
    EXPECT_EQ(ShownCount(), 0) << "every text goes back to the pool after its second";
    gametest::ExpectNoErrors(game.log);
}

TEST(DateText, BothPlaceholdersTakeTheLongInvariantForms) {
    const platform::DateTime at(2027, 1, 1, 9, 5, 7);
    struct Case {
        const char* format;
        const char* shown;
    };
    const Case cases[] = {
        {"{1}  {0}", "Friday, 01 January 2027  09:05:07"},
        {"{0} / {0}", "09:05:07 / 09:05:07"},
        {"no placeholders", "no placeholders"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(game::DateUpdater::Fill(c.format, at), c.shown) << c.format;
}

TEST_F(HomeHud, TheDateTextShowsTheTrustedTimeEachSecondAndKeepsItsTemplate) {
    ASSERT_TRUE(started);
    auto* date = platform::FindObjectOfType<game::DateUpdater>();
    ASSERT_NE(date, nullptr) << "the home HUD carries the date";
    platform::Text& label = *date->GetComponent<platform::Text>();
    EXPECT_EQ(date->Template(), "{1}  {0}");
    const std::string first = label.GetText();
    EXPECT_EQ(first.find('{'), std::string::npos) << first;
    // Each second of engine time the label is filled in again. (Which second it
    // shows follows the trusted clock, which the endpoint reads off the wall:
    // the table test checks the filling, this one the refresh.)
    for (int second = 0; second < 2; ++second) {
        label.SetText("-");
        ASSERT_TRUE(game.Engine().RunUntil([&] { return label.GetText() != "-"; }, 70)) << "second " << second;
        EXPECT_EQ(label.GetText().find('{'), std::string::npos) << label.GetText();
        EXPECT_NE(label.GetText().find("  "), std::string::npos) << "date and time, two spaces apart";
    }
    date->SetEnabled(false);
    date->SetEnabled(true);
    EXPECT_EQ(date->Template(), "{1}  {0}") << "enabled again, the template stays";
    // Gone while its routine waits out its second: nothing reaches it after.
    platform::Destroy(date->GetGameObject());
    game.Engine().StepFrames(70);
    EXPECT_EQ(platform::FindObjectOfType<game::DateUpdater>(), nullptr);
    gametest::ExpectNoErrors(game.log);
}

TEST(QuestMarkerBillboard, AQuestMarkerKeepsOnlyTheTiltTowardTheCamera) {
    doorstest::DoorScene floor("bunker_01_floor1");
    ASSERT_TRUE(floor.Started());
    // The camera that follows the player settles over the player first.
    floor.Engine().StepFrames(60);
    game::BoxTrigger* crate = nullptr;
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>())
        if (!crate && box->GetGameObject().Name() == "Crate") crate = box;
    ASSERT_NE(crate, nullptr);
    // Turned a little, so a marker that kept its parent's turn would show it.
    crate->GetTransform().SetEulerAngles({0, 30, 0});
    crate->SetQuestMarker(true);
    floor.Engine().StepFrames(1);
    const platform::Transform* marker = nullptr;
    for (int i = 0; i < crate->GetTransform().ChildCount(); ++i)
        if (crate->GetTransform().GetChild(i)->GetGameObject().Name() == "MarkArrows")
            marker = crate->GetTransform().GetChild(i);
    ASSERT_NE(marker, nullptr);
    auto* billboard = marker->GetGameObject().GetComponent<game::CameraPitchBillboard>();
    ASSERT_NE(billboard, nullptr) << "the quest marker carries its billboard";
    const platform::Vector3 camera = platform::Camera::main()->GetTransform().Position();
    EXPECT_EQ(billboard->CameraPosition(), camera);
    // Looking up at the camera is a negative pitch, read as 360 less its size;
    // only its negation is kept: a lean of that size, no turn.
    const platform::Vector3 toCamera = (camera - marker->Position()).Normalized();
    const float up = std::asin(toCamera.y) * 180.0f / std::numbers::pi_v<float>;
    const auto expected = platform::Quaternion::Euler(up - 360.0f, 0, 0);
    EXPECT_LT(platform::Quaternion::Angle(marker->Rotation(), expected), 0.1f)
        << marker->EulerAngles().x << ", " << marker->EulerAngles().y << ", " << marker->EulerAngles().z;
    gametest::ExpectNoErrors(floor.Log());
}

TEST(CreatureDamageNumbers, ACreaturesHitFloatsItsDamageOverTheBunkerHud) {
    doorstest::DoorScene floor("bunker_01_floor1");
    ASSERT_TRUE(floor.Started());
    FloatingTextController* texts = FloatingTextController::Instance();
    ASSERT_NE(texts, nullptr);
    game::EnemyCharacter* creature = nullptr;
    for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>())
        if (!creature) creature = enemy;
    ASSERT_NE(creature, nullptr);
    game::DamageInfo hit;
    hit.damage = 12;
    hit.type = game::DamageType::Hit;
    hit.isSneaking = true;
    hit.isPlayer = true;
    const std::int32_t taken = creature->TakeDamage(hit);
    std::vector<std::string> shown;
    for (const auto& item : texts->Pool())
        if (item->GetGameObject().ActiveSelf()) {
            shown.push_back(item->text.Get()->GetText());
            EXPECT_EQ(item->text.Get()->GetColor(), item->sneakingColor);
        }
    EXPECT_EQ(shown, std::vector<std::string>{"-" + std::to_string(taken) + "!"});
    gametest::ExpectNoErrors(floor.Log());
}

} // namespace
} // namespace hudtextstest
