// A dead survivor's corpse keeps its looks: the text its saver writes (keys in
// order, from the live bot or from its own), and a corpse dressed again from
// that text in the shipped forest, hiding the parts its items cover.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/bots/HumanBot.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/actors/bots/SaverLoaderSurvivorDeathAppearance.h"
#include "game/actors/bots/SurvivorPartsHolder.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "game/player/PlayerMainCharacterController.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace survivorcorpselookstest {
namespace {

using platform::GameObject;
using platform::Vector3;

GameObject& Child(GameObject& parent, const char* name) {
    GameObject& made = GameObject::Create(name);
    made.GetTransform().SetParent(&parent.GetTransform(), false);
    return made;
}

class SurvivorCorpseLooks : public ::testing::Test {
protected:
    SurvivorCorpseLooks() {
        if (!forest.Started()) return;
        // An appearance model: the root part sits in the model, the parts beside it.
        look = &GameObject::Create("SurvivorLook");
        parts = &look->AddComponent<game::SurvivorPartsHolder>();
        GameObject& root = Child(*look, "Root");
        parts->root = &root;
        parts->Head = &Child(root, "Head");
        parts->Body = &Child(root, "Body");
        parts->secondBody = &Child(root, "BodyUnder");
        parts->Legs = &Child(root, "Legs");
        parts->feet = &Child(root, "Feet");
        parts->Head->SetActive(false);
        parts->secondBody->SetActive(false);
        look->SetActive(false);
        corpse = &GameObject::Create("SurvivorCorpse");
        corpse->GetTransform().SetPosition(Vector3(4, 0, -3));
        saver = &corpse->AddComponent<game::SaverLoaderSurvivorDeathAppearance>();
        saver->appearanceTemplates.push_back(look);
        // Items the forest's catalogue knows and has a model for.
        if (game::ItemController* items = game::ItemController::Controller())
            for (std::uint32_t id = 1; id < 600 && wearable.size() < 4; ++id)
                if (const game::IItemBase* item = items->TryGetItemConfig(id); item && item->Prefab())
                    wearable.push_back(id);
    }
    // The shown flags of Head, Body, second body, Legs, feet on the dressed corpse.
    std::string Shown() const {
        const game::SurvivorPartsHolder* made = saver->Holder();
        if (!made) return "none";
        std::string flags;
        for (const auto* part : {&made->Head, &made->Body, &made->secondBody, &made->Legs, &made->feet})
            flags += part->Get()->ActiveSelf() ? '1' : '0';
        return flags;
    }
    std::string Record(std::uint32_t head, std::uint32_t body, std::uint32_t legs, std::uint32_t boots, int index) {
        return R"({"items":[{"key":"HeadID","value":")" + std::to_string(head) + R"("},{"key":"BodyID","value":")" +
               std::to_string(body) + R"("},{"key":"LegsID","value":")" + std::to_string(legs) +
               R"("},{"key":"BootsID","value":")" + std::to_string(boots) + R"("},{"key":"Appearance","value":")" +
               std::to_string(index) + R"("}]})";
    }

    doorstest::DoorScene forest{"Level02"};
    GameObject* look = nullptr;
    game::SurvivorPartsHolder* parts = nullptr;
    GameObject* corpse = nullptr;
    game::SaverLoaderSurvivorDeathAppearance* saver = nullptr;
    std::vector<std::uint32_t> wearable;
};

TEST_F(SurvivorCorpseLooks, TheSavedTextHoldsTheLooksInOrder) {
    ASSERT_TRUE(forest.Started());
    saver->headId = 7;
    saver->bodyId = 0;
    saver->legsId = 12;
    saver->bootsId = 4000000000u;
    saver->appearanceIndex = 1;
    EXPECT_EQ(saver->GetSaveData(), Record(7, 0, 12, 4000000000u, 1));
    // With the live bot set its worn items and model are written instead.
    GameObject& living = GameObject::Create("LiveBot");
    living.SetActive(false);
    game::HumanBot& bot = living.AddComponent<game::HumanBot>();
    bot.headItemId = 41;
    bot.bodyItemId = 173;
    bot.legsItemId = 0;
    bot.bootsItemId = 43;
    bot.appearanceIndex = 0;
    saver->liveBot = &bot;
    EXPECT_EQ(saver->GetSaveData(), Record(41, 173, 0, 43, 0));
}

TEST_F(SurvivorCorpseLooks, LoadingDressesTheCorpseAndHidesWhatItemsCover) {
    ASSERT_TRUE(forest.Started());
    ASSERT_GE(wearable.size(), 4u) << "the forest's catalogue has items with models";
    const std::uint32_t a = wearable[0], b = wearable[1], c = wearable[2], d = wearable[3];
    struct Case {
        const char* name;
        std::string text;
        const char* shown;  // Head, Body, second body, Legs, feet
        std::uint32_t head, body, legs, boots;
        int index;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"empty", "", "none", 0, 0, 0, 0, -1, nullptr},
        {"braces", "{}", "none", 0, 0, 0, 0, -1, nullptr},
        {"model only: the default body stays", Record(0, 0, 0, 0, 0), "01011", 0, 0, 0, 0, 0, nullptr},
        {"a head item changes no part", Record(a, 0, 0, 0, 0), "01011", a, 0, 0, 0, 0, nullptr},
        {"a body item shows the body under it and the head", Record(0, b, 0, 0, 0), "10111", 0, b, 0, 0, 0,
         nullptr},
        {"legs and boots hide their parts", Record(0, 0, c, d, 0), "01000", 0, 0, c, d, 0, nullptr},
        {"an unknown model keeps the ids", Record(a, b, c, d, 5), "none", a, b, c, d, 5, "no appearance 5"},
        {"not the key/value form", "[1]", "none", 0, 0, 0, 0, -1, "saved looks do not read"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        GameObject& body = GameObject::Create("Corpse");
        body.GetTransform().SetPosition(Vector3(4, 0, -3));
        auto& fresh = body.AddComponent<game::SaverLoaderSurvivorDeathAppearance>();
        fresh.appearanceTemplates.push_back(look);
        saver = &fresh;
        const int errorsBefore = each.error ? forest.Errors(each.error) : 0;
        fresh.LoadData(each.text);
        forest.Engine().StepFrames(1);  // the stripped components go at the frame's end
        EXPECT_EQ(Shown(), each.shown);
        EXPECT_EQ(fresh.headId, each.head);
        EXPECT_EQ(fresh.bodyId, each.body);
        EXPECT_EQ(fresh.legsId, each.legs);
        EXPECT_EQ(fresh.bootsId, each.boots);
        EXPECT_EQ(fresh.appearanceIndex, each.index);
        if (each.error) {
            EXPECT_EQ(forest.Errors(each.error), errorsBefore + 1);
        }
        if (const game::SurvivorPartsHolder* made = fresh.Holder()) {
            const platform::Transform& model = made->GetTransform();
            EXPECT_EQ(model.Parent(), &body.GetTransform());
            EXPECT_LT((made->root->GetTransform().Position() - Vector3(4, 0, -3)).SqrMagnitude(), 1e-4f);
            const Vector3 turn = model.LocalEulerAngles();
            EXPECT_NEAR(turn.x, 270, 0.01f);
            EXPECT_NEAR(turn.y, 90, 0.01f);
            // Each worn model hangs beside the root, stripped to its placement.
            const int worn = (each.head != 0) + (each.body != 0) + (each.legs != 0) + (each.boots != 0);
            EXPECT_EQ(static_cast<int>(model.ChildCount()), 1 + worn);
            for (int i = 1; i < model.ChildCount(); ++i)
                EXPECT_EQ(model.GetChild(i)->GetGameObject().Components().size(), 1u);
        }
    }
}

TEST_F(SurvivorCorpseLooks, ALiveBotLeavesTheCorpseAsItIs) {
    ASSERT_TRUE(forest.Started());
    GameObject& living = GameObject::Create("LiveBot");
    living.SetActive(false);
    saver->liveBot = &living.AddComponent<game::HumanBot>();
    saver->LoadData(Record(0, 0, 0, 0, 0));
    EXPECT_EQ(saver->Holder(), nullptr);
    EXPECT_EQ(saver->appearanceIndex, -1);
    EXPECT_EQ(corpse->GetTransform().ChildCount(), 0);
}

TEST_F(SurvivorCorpseLooks, ARevisitDressesTheBotsCorpseInTheLooksItDiedIn) {
    ASSERT_TRUE(forest.Started());
    // The forest's ambush brings its bot as a copy of the template it keeps.
    game::HumanBot* shipped = nullptr;
    for (game::HumanBot* bot : platform::FindObjectsOfType<game::HumanBot>(true))
        if (!bot->GetGameObject().ActiveInHierarchy()) shipped = bot;
    ASSERT_NE(shipped, nullptr) << "the forest keeps a bot template";
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    const Vector3 at = player->GetTransform().Position() + Vector3(3, 0, 3);
    GameObject& made = platform::Instantiate(shipped->GetGameObject(), at, platform::Quaternion::Identity());
    made.SetActive(true);
    forest.Engine().StepFrames(2);
    game::HumanBot* bot = made.GetComponent<game::HumanBot>();
    ASSERT_NE(bot, nullptr);
    ASSERT_GE(bot->appearanceIndex, 0) << "the bot chose its model";
    const std::string worn = Record(bot->headItemId, bot->bodyItemId, bot->legsItemId, bot->bootsItemId,
                                    bot->appearanceIndex);
    bot->TakeDamage({100000, game::DamageType::Hit, "Test", false, true});
    forest.StepSeconds(1.0f);
    ASSERT_TRUE(bot->HasDied());

    ASSERT_TRUE(forest.Revisit());
    forest.Engine().StepFrames(2);
    std::vector<game::SaverLoaderSurvivorDeathAppearance*> corpses;
    for (game::HumanBot* each : platform::FindObjectsOfType<game::HumanBot>(true))
        if (each->GetGameObject().ActiveInHierarchy() && !each->GetGameObject().IsDestroyFlagged())
            if (platform::GameObject* loot = each->lootObject.Get())
                if (auto* looks = loot->GetComponent<game::SaverLoaderSurvivorDeathAppearance>()) {
                    EXPECT_TRUE(each->IsRestoredCorpse()) << "only the corpse comes back";
                    corpses.push_back(looks);
                }
    ASSERT_EQ(corpses.size(), 1u) << "the bot's corpse comes back";
    game::SaverLoaderSurvivorDeathAppearance& looks = *corpses.front();
    EXPECT_EQ(looks.liveBot.Get(), nullptr);
    ASSERT_NE(looks.Holder(), nullptr) << "the corpse is dressed in its saved model";
    EXPECT_TRUE(looks.Holder()->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(looks.GetSaveData(), worn) << "the corpse keeps the looks the bot died in";
    // Leaving again keeps the same looks: the corpse writes its own.
    ASSERT_TRUE(forest.Revisit());
    forest.Engine().StepFrames(2);
    int dressed = 0;
    for (game::SaverLoaderSurvivorDeathAppearance* again :
         platform::FindObjectsOfType<game::SaverLoaderSurvivorDeathAppearance>(true))
        if (again->GetGameObject().ActiveInHierarchy() && again->Holder()) {
            ++dressed;
            EXPECT_EQ(again->GetSaveData(), worn);
        }
    EXPECT_EQ(dressed, 1);
    gametest::ExpectNoErrors(forest.Log());
}

} // namespace
} // namespace survivorcorpselookstest
