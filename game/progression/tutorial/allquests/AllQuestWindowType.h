#pragma once
// The tabs of the all-quest window.

namespace game {

enum class AllQuestWindowType { Main = 0, Task = 1, Note = 2 };

}  // namespace game
