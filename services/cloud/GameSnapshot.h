#pragma once
// The game's view of its cloud saves.
//
// GameSnapshot is one cloud save of the game with the parts of its cloud key,
// "CloudKey_{Key}_{AppVersion}_{DataVersion}" (the game services append their
// own time suffix). CloudSnapshot is the payload of one save: the serialized
// stored object of each cloud-saved data type under the type's outside name.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "services/cloud/CloudSave.h"

namespace services {

struct GameSnapshot {
    CloudSave Save;  // the save as the cloud service lists it
    std::string AppVersion;
    std::int32_t DataVersion = 0;  // the serializer version that wrote the payload
    std::string Key;
};

using SubSnapshotTable = std::map<std::string, std::vector<std::byte>>;

struct CloudSnapshot {
    SubSnapshotTable SubSnapshots;
};
HF_RECORD(CloudSnapshot, SubSnapshots)
HF_TYPE(CloudSnapshot, "Services.Cloud.CloudSnapshot", HF_NO_BASES, .module = "Services")

} // namespace services
