#pragma once
// One building item a fresh home starts with: a blueprint by id, an anchor
// cell with its edge, and a turn. The blueprint is looked up in the running
// blueprint catalogue on every read rather than cached, so a catalogue made
// again (a new run, a test) is never reached through a stale pointer.
#include <cstdint>
#include <memory>

#include "game/building/CellEdge.h"
#include "platform/codec/Record.h"

namespace game {

class BlueprintEntity;
class BuildingItem;

struct HomeStartItemData {
    std::int32_t BlueprintId = 0;
    std::int32_t CellI = 0;
    std::int32_t CellJ = 0;
    CellEdge Position = CellEdge::Left;
    float RotateAngle = 0.0f;

    // The catalogue's blueprint of BlueprintId; null without one (a duplicate
    // id is logged by the catalogue).
    const BlueprintEntity* GetBlueprint() const;
    void SetBlueprint(const BlueprintEntity& blueprint);
    // A new item named after the blueprint on (CellI, CellJ, Position); null
    // when the blueprint is missing.
    std::unique_ptr<BuildingItem> CreateBuildingItem() const;
};
HF_RECORD(HomeStartItemData, BlueprintId, CellI, CellJ, Position, RotateAngle)
HF_RECORD_ENUMS_AS_NAMES(HomeStartItemData, Position)

} // namespace game
