// The quest helper model: which task kinds get markers and of what kind, one
// entity per task however often it is asked for, and names matched without
// their spaces.

#include <gtest/gtest.h>

#include <optional>
#include <typeindex>

#include "game/progression/quests/TaskData.h"
#include "game/progression/tutorial/home/HelperModel.h"

namespace {

using game::HelperModel;
using game::HelperType;
using game::TaskData;
using game::TaskType;

// Fills in only the id and the kind, the two fields these tests depend on; the rest of the row
// keeps its defaults.
TaskData Task(std::int64_t id, TaskType type) {
    TaskData task;
    task.id = id;
    task.taskType = type;
    return task;
}

TEST(HelperModelTest, TaskKindsMapToMarkerKinds) {
    struct Case {
        TaskType task;
        std::optional<HelperType> helper;
    };
    // An empty helper stands for a kind that gets no marker, and the loop then expects a null
    // entity as well. Three different kinds share the Interaction marker, so the mapping cannot be
    // turned round.
    const Case cases[] = {
        {TaskType::Interaction, HelperType::Interaction},
        {TaskType::ItemInInventory, HelperType::Interaction},
        {TaskType::CraftItemInDevice, HelperType::Interaction},
        {TaskType::VisitLocation, HelperType::LocationExit},
        {TaskType::StartCraftItemInDevice, std::nullopt},
        {TaskType::Undefined, std::nullopt},
    };
    HelperModel model;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.task));
        EXPECT_EQ(model.HelperTypeOf(c.task), c.helper);
        // Each case needs a task id of its own, hence 100 plus the enum value: the model keeps one
        // entity per task, so a reused id would hand back the entity of an earlier case.
        const game::HelperEntity* entity = model.GetHelperEntity(Task(100 + static_cast<int>(c.task), c.task), "Goal");
        ASSERT_EQ(entity != nullptr, c.helper.has_value());
        if (entity) {
            EXPECT_EQ(entity->Type, *c.helper);
        }
    }
    // Six kinds were asked for and four have a marker. The two refused requests must leave nothing
    // behind in the list.
    EXPECT_EQ(model.HelperHelperEntities().size(), 4u);
}

TEST(HelperModelTest, OneEntityPerTaskKeepsItsFirstTitle) {
    HelperModel model;
    const TaskData bench = Task(7, TaskType::CraftItemInDevice);
    const game::HelperEntity* first = model.GetHelperEntity(bench, "Quest/CraftAxe");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TaskId, 7);
    EXPECT_EQ(first->LocalizationKey, "Quest/CraftAxe");
    // Same task id with another title: the lookup goes by task, so the second title is dropped.
    const game::HelperEntity* again = model.GetHelperEntity(bench, "Quest/Other");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->LocalizationKey, "Quest/CraftAxe");
    model.GetHelperEntity(Task(8, TaskType::Interaction), "Quest/Door");
    // Task 7 was asked for twice and counts once. The list keeps the order in which the entities
    // were made.
    ASSERT_EQ(model.HelperHelperEntities().size(), 2u);
    EXPECT_EQ(model.HelperHelperEntities()[0].TaskId, 7);
    EXPECT_EQ(model.HelperHelperEntities()[1].TaskId, 8);
}

TEST(HelperModelTest, StartingReplacesInjectedRowsWithTheBuiltInOne) {
    HelperModel model;
    // Neither injected row is of the Interaction kind, so the Interaction row found after the
    // start cannot be one left over from here.
    model.InjectBalance({game::HelperConfig(HelperType::LocationExit, "a"), game::HelperConfig(HelperType::Pickup, "b")});
    EXPECT_EQ(model.Rows().size(), 2u);  // kept as given until the model starts
    // Makes an entity before the start, so that the empty list checked below shows it was cleared
    // and not merely never filled.
    model.GetHelperEntity(Task(3, TaskType::Interaction), "Goal");
    model.Initialize();
    ASSERT_EQ(model.Rows().size(), 1u);
    EXPECT_EQ(model.Rows()[0].Type, HelperType::Interaction);
    EXPECT_EQ(model.Rows()[0].LocalizationKey, HelperModel::kDefaultLocalizationKey);
    EXPECT_TRUE(model.Rows()[0].TaskType.empty());
    EXPECT_TRUE(model.HelperHelperEntities().empty());
    // Checked as fatal because at() on the next line throws when the key is missing.
    ASSERT_EQ(model.EventsPairing().count(game::HelperEventType::PlayerMovement), 1u);
    EXPECT_EQ(model.EventsPairing().at(game::HelperEventType::PlayerMovement),
              std::type_index(typeid(game::PlayerPositionChanged)));
}

TEST(HelperModelTest, NamesMatchWithoutSpaces) {
    struct Case {
        const char* a;
        const char* b;
        bool match;
    };
    // The second case has leading, doubled and trailing spaces, so dropping a single space or only
    // trimming the ends would not pass.
    const Case cases[] = {
        {"Work Bench", "WorkBench", true},
        {" Work  Bench ", "WorkBench", true},
        {"WorkBench", "WorkBench", true},
        {"Work Bench", "workbench", false},  // case still counts
        {"Work Bench", "Work Benches", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(HelperModel::NamesMatch(c.a, c.b), c.match);
    }
}

}  // namespace
