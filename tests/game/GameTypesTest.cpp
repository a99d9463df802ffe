#include <gtest/gtest.h>

#include "platform/runtime/TypeInfo.h"
#include "game/GameTypes.h"
#include "screens/ScreenTypes.h"

// Every library registers its types into the composition root's registry; a
// name registered twice would make look-ups by name ambiguous. The screens
// come in at their places in the game's lists.
TEST(GameTypes, RegisterIntoFreshRegistryHasNoDuplicates) {
    game::screens::RegisterScreens();
    platform::TypeRegistry registry;
    EXPECT_NO_THROW(game::RegisterGameTypes(registry));
}
