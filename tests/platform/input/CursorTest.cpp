// The cursor keeps its image weakly.

#include "platform/assets/TextAsset.h"
#include "platform/input/Cursor.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

class CursorState : public TestWorld {};

TEST_F(CursorState, KeepsImageAndHotspotUntilTheImageGoes) {
    EXPECT_EQ(Cursor::Image(), nullptr);
    auto image = std::make_unique<TextAsset>("hand", std::vector<std::byte>{});
    Cursor::SetCursor(image.get(), {4, 2}, CursorMode::ForceSoftware);
    EXPECT_EQ(Cursor::Image(), image.get());
    EXPECT_EQ(Cursor::Hotspot(), Vector2(4, 2));
    // Destroys the image through its only owner, without telling the cursor. Image() must then
    // give null by itself, and a cursor that kept a plain pointer would hand out a dangling one.
    image.reset();
    EXPECT_EQ(Cursor::Image(), nullptr);
    Cursor::SetVisible(false);
    EXPECT_FALSE(Cursor::visible());
}

}  // namespace platform::testing
