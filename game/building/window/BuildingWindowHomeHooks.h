#pragma once
// Points the building window's hooks at the home scene's neighbours: the
// player character's building pose, the quest tip on floor entries and the
// companion's build quests. Each call finds its neighbour's live instance when
// it is made, so the window never reaches one that has gone and skips one the
// scene lacks. Hooks a test has already set are kept.

namespace game {

struct BuildingWindowHooks;

void UseHomeBuildingWindowHooks(BuildingWindowHooks& hooks);

} // namespace game
