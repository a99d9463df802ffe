// The pooled rows of the inventory lists: the context menu row sounds once
// per click and leaves its listeners at the pool; the info row hides an icon
// without a sprite.

#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/inventory/rows/InventoryContextMenuRowUI.h"
#include "screens/inventory/rows/PooledRowUI.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/audio/AudioManager.h"

namespace inventoryrowstest {
namespace {

using platform::GameObject;

// Each test builds its game objects by hand and calls the row's methods directly, with no menu or
// list around them. The menu row test runs one row through clicks and then the return to the pool,
// so its later checks rest on the state the earlier steps left. The info row test switches one
// icon off and on again.
class InventoryRowsTest : public platform::testing::TestWorld {};

TEST_F(InventoryRowsTest, AMenuRowSoundsOncePerClickAndDropsItsListenersAtThePool) {
    GameObject& go = GameObject::Create("Option");
    auto& button = go.AddComponent<platform::Button>();
    auto& row = go.AddComponent<game::inventory::InventoryContextMenuRowUI>();
    row.button = &button;
    // The test owns the clip and hands the row only its address, so the clip has to outlive the
    // clicks and the queue check below.
    std::unique_ptr<platform::AudioClip> clip = platform::AudioClip::Create("click", 100, 1, 1000);
    row.clickSound = std::make_shared<game::audio::AudioClipInfo>();
    row.clickSound->audioClip = clip.get();
    int chosen = 0;
    button.onClick.AddListener(std::function<void()>([&] { ++chosen; }));  // the menu's option

    platform::PointerEventData click;
    for (int i = 0; i < 3; ++i) {
        row.OnPointerClick(click);
        // The row's click handler is called directly, so the button's event is raised separately
        // to reach the option's listener.
        button.onClick.Invoke();
    }
    EXPECT_EQ(chosen, 3) << "clicking adds no listener of its own";
    const auto queued = game::audio::AudioManager::Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->audioClip, clip.get());

    row.ResetStateForPool();
    // A listener that survived the reset would raise the count to 4.
    button.onClick.Invoke();
    EXPECT_EQ(chosen, 3) << "back at the pool the option's listener is gone";
}

TEST_F(InventoryRowsTest, AnInfoRowHidesItsIconWithoutASprite) {
    GameObject& go = GameObject::Create("Info");
    auto& row = go.AddComponent<game::inventory::PooledIconUI>();
    GameObject& iconObject = GameObject::Create("Icon");
    iconObject.GetTransform().SetParent(&go.GetTransform(), false);
    row.Icon = &iconObject.AddComponent<platform::Image>();
    row.SetIcon(nullptr);
    EXPECT_FALSE(iconObject.ActiveSelf());
    // An empty sprite is enough, as only its address is compared.
    platform::Sprite sprite;
    row.SetIcon(&sprite);
    EXPECT_TRUE(iconObject.ActiveSelf());
    EXPECT_EQ(row.Icon.Get()->sprite, &sprite);
}

}  // namespace
}  // namespace inventoryrowstest
