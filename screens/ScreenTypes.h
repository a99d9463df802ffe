#pragma once
// The screens' registration: hands the game the screens' lists of types and
// scene components, which it calls at their places in its own. The app (and a
// test that boots the game with its screens) calls it once, before the game
// registers anything.

namespace game::screens {

void RegisterScreens();

}  // namespace game::screens
