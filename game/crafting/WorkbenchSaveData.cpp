/*
 * Converts a workbench record to JSON text and back; reading starts from a record holding the
 * defaults, which the parsed text then fills.
 */
#include "game/crafting/WorkbenchSaveData.h"

#include "platform/codec/JsonRecord.h"

namespace game {

const WorkbenchSaveData WorkbenchSaveData::Empty{};

std::string WorkbenchSaveData::ToJson() const { return platform::Json::Write(*this); }

WorkbenchSaveData WorkbenchSaveData::FromJson(const std::string& text) {
    WorkbenchSaveData data;
    platform::Json::ReadInto(text, data);
    return data;
}

} // namespace game

HF_JSON_INSTANTIATE(game::WorkbenchSaveData);
