/*
 * Moves the preference tables to and from one JSON snapshot in the platform store. A save builds a
 * DataPlayerPrefs from the live tables and writes it through the state manager, or directly under
 * StorageKey when there is none. Loading runs the other way and is guarded by the tables'
 * SnapshotLoaded flag, so the first load wins and later injected data is ignored; only
 * ReloadStoredSnapshot bypasses that guard. The engine holds one current instance, which
 * SerializeCurrent uses.
 */
#include "game/core/prefs/SaveToCloudPrefs.h"

#include <exception>

#include "framework/core/ArchitectureCore.h"
#include "framework/models/ModelManager.h"
#include "framework/state/UnreadableText.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "platform/codec/Json.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

// The flag is set before the rewrite, so a rewrite that returns false is not tried again by a
// later call.
bool LoadOnce(const DataPlayerPrefs& data) {
    PrefsTables* tables = PrefsStore::Tables();
    if (!tables) {
        platform::Log::Error(std::string("[SaveToCloudPrefs] ") + PrefsStore::kUnboundMessage);
        return false;
    }
    if (tables->SnapshotLoaded()) return false;
    tables->MarkSnapshotLoaded();
    return data.RewritePlayerPerfs();
}

} // namespace

// The direct save, the load and the reload share this key. If the type's full name changes, text
// saved under the old name is no longer found.
std::string SaveToCloudPrefs::StorageKey() { return std::string(platform::TypeOf<DataPlayerPrefs>().fullName); }

SaveToCloudPrefs* SaveToCloudPrefs::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    if (auto* current = engine->Instance<SaveToCloudPrefs>()) return current;
    // The current one is gone: another registered holder takes over.
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    framework::ModelManager* models = core ? core->GetModelManager() : nullptr;
    SaveToCloudPrefs* other = models ? models->Get<SaveToCloudPrefs>() : nullptr;
    if (other) engine->SetInstance<SaveToCloudPrefs>(other);
    return other;
}

// Each call rebuilds snapshot_ from the current state, so a reference from an earlier call sees
// the new contents.
const DataPlayerPrefs& SaveToCloudPrefs::Data(framework::DataTag<DataPlayerPrefs>) const {
    snapshot_ = DataPlayerPrefs::CreateCurrentState();
    return snapshot_;
}

void SaveToCloudPrefs::InjectData(DataPlayerPrefs data) {
    // Normally the root has loaded the snapshot already, and the live tables
    // hold changes the stored text does not have yet: they are kept.
    LoadOnce(data);
}

void SaveToCloudPrefs::Inject() {
    framework::SceneModel::Inject();
    // The first live holder stays the current one.
    platform::Engine& engine = platform::Engine::Current();
    if (!engine.Instance<SaveToCloudPrefs>()) engine.SetInstance<SaveToCloudPrefs>(this);
}

void SaveToCloudPrefs::OnDestroyed() {
    framework::SceneModel::OnDestroyed();  // leaves the registry first
    platform::Engine& engine = platform::Engine::Current();
    // Clears the slot only if it is this object's, so destroying a second holder leaves the
    // current one in place. Instance() can then pick another registered holder.
    if (engine.Instance<SaveToCloudPrefs>() == this) engine.SetInstance<SaveToCloudPrefs>(nullptr);
}

void SaveToCloudPrefs::Serialize() {
    if (GetStateManager()) {
        framework::SceneModel::Serialize();
        return;
    }
    platform::PlayerPrefs::SetString(StorageKey(), platform::Json::Write(Data()));
    // The snapshot is needed only while writing, so its contents are dropped.
    snapshot_ = {};
}

void SaveToCloudPrefs::SerializeCurrent() {
    SaveToCloudPrefs* holder = Instance();
    if (!holder) return;
    holder->Serialize();
    // Listeners run after Serialize returns; if it throws, they are not called.
    holder->OnDataSaved.Invoke(*holder);
}

bool SaveToCloudPrefs::LoadStoredSnapshot() {
    PrefsTables* tables = PrefsStore::Tables();
    if (!tables || tables->SnapshotLoaded()) return false;
    const std::string key = StorageKey();
    const std::string stored = platform::PlayerPrefs::GetString(key);
    DataPlayerPrefs data;
    // With no stored text, the empty data still goes to LoadOnce, which marks the tables as
    // loaded.
    if (!stored.empty()) {
        // Kept aside, the text survives the save that replaces it. The copy, and
        // the stored text's replacement, reach the disk together at the next flush.
        try {
            std::string rejected;
            data = DataPlayerPrefs::ReadStored(stored, rejected);
            if (!rejected.empty()) {
                const std::string side = framework::KeepUnreadableText(key, rejected);
                // Replaces the stored text with the readable rows, after the rejected ones have
                // been kept aside.
                platform::PlayerPrefs::SetString(key, platform::Json::Write(data));
                platform::Log::Error("[SaveToCloudPrefs] Rows of the snapshot under '" + key +
                                     "' cannot be read; they are kept under '" + side + "' and the rest is loaded");
            }
        } catch (const std::exception& error) {
            const std::string side = framework::KeepUnreadableText(key, stored);
            platform::PlayerPrefs::DeleteKey(key);
            platform::Log::Error("[SaveToCloudPrefs] The snapshot under '" + key + "' cannot be read (" + error.what() +
                                 "); it is kept under '" + side + "' and the tables start empty");
            // The exception may come after data was filled, so it is reset to match the logged
            // message.
            data = DataPlayerPrefs{};
        }
    }
    return LoadOnce(data);
}

// Loads even if a snapshot was loaded before, which discards unsaved changes. Unlike
// LoadStoredSnapshot it accepts no partial result: one rejected row raises an error before the
// tables are touched, and the stored text stays unchanged.
bool SaveToCloudPrefs::ReloadStoredSnapshot() {
    PrefsTables* tables = PrefsStore::Tables();
    if (!tables) {
        platform::Log::Error(std::string("[SaveToCloudPrefs] ") + PrefsStore::kUnboundMessage);
        return false;
    }
    const std::string key = StorageKey();
    try {
        std::string rejected;
        const DataPlayerPrefs data = DataPlayerPrefs::ReadStored(platform::PlayerPrefs::GetString(key), rejected);
        if (!rejected.empty()) throw platform::FormatError("rows that cannot be read: " + rejected);
        if (!data.RewritePlayerPerfs()) return false;
        tables->MarkSnapshotLoaded();
        return true;
    } catch (const std::exception& error) {
        platform::Log::Error("[SaveToCloudPrefs] The snapshot under '" + key + "' cannot be reloaded (" + error.what() +
                             "); the tables are kept");
        return false;
    }
}

} // namespace game
