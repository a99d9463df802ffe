/*
 * Maps a use of an object to the name of an animator trigger. The interaction kind decides alone,
 * except for the two wrecking kinds, which hand over to a table by tool. Every result views a
 * string literal, so it stays valid for as long as the program runs.
 */
#include "game/locations/interactables/InteractionAnimation.h"

namespace game {

namespace {

// Copper tools, the sledgehammer and None have no wall animation here and yield an empty view.
std::string_view WallTrigger(ToolKind tool) {
    switch (tool) {
        case ToolKind::StoneAxe:
        case ToolKind::IronAxe: return "AxeWreckingTrigger";
        case ToolKind::StonePickaxe:
        case ToolKind::IronPickaxe: return "PickAxeWreckingTrigger";
        case ToolKind::CircularSaw: return "CircularSawWreckingTrigger";
        case ToolKind::FlameCutter: return "FlameCutterWreckingTrigger";
        default: return {};
    }
}

// Axes and pickaxes share one interior animation, unlike on walls, where each family has its own.
std::string_view InteriorTrigger(ToolKind tool) {
    switch (tool) {
        case ToolKind::StoneAxe:
        case ToolKind::IronAxe:
        case ToolKind::StonePickaxe:
        case ToolKind::IronPickaxe: return "InteriorWreckingTrigger";
        case ToolKind::CircularSaw: return "CircularSawWreckingInteriorTrigger";
        case ToolKind::FlameCutter: return "FlameCutterWreckingInteriorTrigger";
        default: return {};
    }
}

} // namespace

// SendCompanion, Loot, TalkNPC and None fall to the default and yield an empty view.
std::string_view InteractionTrigger(InteractionKind kind, ToolKind tool) {
    switch (kind) {
        case InteractionKind::PickUp: return "PickupTrigger";
        case InteractionKind::Mining: return "MiningTrigger";
        case InteractionKind::Felling: return "FellingTrigger";
        case InteractionKind::Interacting: return "ActivateTrigger";
        case InteractionKind::Chest: return "SurveyTrigger";
        case InteractionKind::InteractingELock: return "ActivatePult";
        case InteractionKind::WreckingWalls: return WallTrigger(tool);
        case InteractionKind::WreckingInterior: return InteriorTrigger(tool);
        default: return {};
    }
}

bool ToolRunsEffect(ToolKind tool) { return tool == ToolKind::FlameCutter; }

} // namespace game
