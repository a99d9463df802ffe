#pragma once
// The terrain bundle the game manager holds for the scenes' LoadTerrain. Until
// bundles are downloaded, the copy shipped in content/streaming/bundles/<name>
// is put into the data folder's bundles/ (replacing an older copy) and loaded
// from there; an already loaded bundle of that name is reused.

#include <string_view>

namespace platform {
class AssetBundle;
}

namespace game {

// Null, with a note in the log naming the folder, when no copy is shipped or there is
// no data folder; null without a log line when no asset database is bound.
platform::AssetBundle* LoadTerrainBundle(std::string_view name = "terrain");

} // namespace game
