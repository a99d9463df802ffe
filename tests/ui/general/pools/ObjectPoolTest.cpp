/*
 * Checks how pools of components and of whole scene objects hand out clones of a template and take
 * them back. The fixture supplies the managers object, under which a pool hangs its root, and an
 * inactive template row. Each test builds its own pool, then follows objects from the inactive
 * stock to the active list and back.
 */
#include "ui/general/pools/ObjectPools.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/general/GeneralSettingsManager.h"

namespace game::general {
namespace {

// Counts its resets, so a test can tell that returning a row to the pool resets it exactly once.
class Row : public platform::Behaviour, public IPoolable {
    HF_TYPE_BODY(Row)
public:
    void ResetStateForPool() override { ++resets; }
    int resets = 0;
};
HF_TYPE(Row, "Tests.Ui.Row", HF_BASES(platform::Behaviour))

class ObjectPoolTest : public platform::testing::TestWorld {
protected:
    ObjectPoolTest() { templateRow.GetGameObject().SetActive(false); }

    // Counts whole-message matches; each comparison adds 0 or 1, which lets a test require that a
    // message was logged once and not merely at some time.
    std::size_t CountLogged(std::string_view text) {
        std::size_t n = 0;
        for (const auto& entry : log.Entries()) n += entry.message == text;
        return n;
    }

    // The lambda runs at once and returns the object, since AddComponent would give the component
    // instead. Members initialise in declaration order, so the managers object exists before the
    // template row and before a test builds its pool.
    platform::GameObject& managers = [] () -> platform::GameObject& {
        platform::GameObject& object = platform::GameObject::Create("_Managers");
        object.AddComponent<GeneralSettingsManager>();
        return object;
    }();
    Row& templateRow = platform::GameObject::Create("Row").AddComponent<Row>();
};

TEST_F(ObjectPoolTest, APoolOfTwoAskedThreeTimesGrowsOnceAndLogsOnce) {
    ComponentPool<Row> pool(templateRow, 2);
    platform::Transform* root = pool.PoolRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetGameObject().Name(), "Row_PoolRoot");
    EXPECT_EQ(root->Parent(), &managers.GetTransform());
    EXPECT_EQ(pool.InactiveCount(), 2u);

    std::vector<Row*> got;
    // The first two calls empty the stock of 2 and the third makes the pool grow, by one object
    // only: the Get(false) at the end finds nothing left.
    for (int i = 0; i < 3; ++i) got.push_back(pool.Get(true));
    EXPECT_EQ(CountLogged(detail::kPoolGrewMessage), 1u);
    for (Row* row : got) {
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->GetGameObject().ActiveSelf());
        EXPECT_NE(row, &templateRow);
    }
    EXPECT_EQ(pool.ActiveObjects(), got);
    EXPECT_EQ(pool.Get(false), nullptr) << "an empty pool that may not grow gives none";
}

TEST_F(ObjectPoolTest, TheObjectReturnedLastComesOutFirst) {
    ComponentPool<Row> pool(templateRow, 2);
    Row* a = pool.Get();
    Row* b = pool.Get();
    pool.Destroy(a);
    // Both rows were out, so the stock now holds just the returned one, and the next Get reuses it
    // instead of growing the pool.
    EXPECT_EQ(pool.ActiveObjects(), (std::vector<Row*>{b})) << "two handed out, one back";
    EXPECT_EQ(pool.Get(), a);
}

TEST_F(ObjectPoolTest, DestroyAllPutsEveryObjectBackUnderTheRootAndResetsItOnce) {
    ComponentPool<Row> pool(templateRow, 2);
    std::vector<Row*> rows = {pool.Get(), pool.Get()};
    platform::GameObject& list = platform::GameObject::Create("List");
    // Moving the rows under another parent, as a list on screen would, shows that DestroyAll
    // brings them back under the pool's root.
    for (Row* row : rows) row->GetGameObject().GetTransform().SetParent(&list.GetTransform());
    pool.DestroyAll();
    EXPECT_TRUE(pool.ActiveObjects().empty());
    for (Row* row : rows) {
        EXPECT_FALSE(row->GetGameObject().ActiveSelf());
        EXPECT_EQ(row->GetGameObject().GetTransform().Parent(), pool.PoolRoot());
        EXPECT_EQ(row->resets, 1);
    }
    // DestroyAll returns the rows from the last handed out to the first, so the first lies on top
    // of the stock.
    EXPECT_EQ(pool.Get(), rows.front()) << "the last returned (the first handed out) comes out first";
}

TEST_F(ObjectPoolTest, ScenePoolsCloneWholeObjectsAndForgetDestroyedOnes) {
    platform::GameObject& tooltip = platform::GameObject::Create("Tooltip");
    SceneObjectPool pool(tooltip, 1);
    platform::GameObject* shown = pool.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, &tooltip);
    platform::DestroyImmediate(*shown);
    EXPECT_TRUE(pool.ActiveObjects().empty()) << "a destroyed object is never handed out or touched";
    // The pool's single object is destroyed, so this call has to make a new one.
    EXPECT_NE(pool.Get(), nullptr);
}

}  // namespace
}  // namespace game::general
