#pragma once
// The scene model that makes the PrefsStore snapshot (DataPlayerPrefs) framework
// saved data: the state manager writes Data() as JSON under "DataPlayerPrefs"
// and loads the stored text back through InjectData.
//
// The stored snapshot is loaded into the tables once per run, by whichever comes
// first: the composition root right after it creates the state manager (so the
// game core and its state managers never read empty tables, whatever order the
// boot scene's objects are created in), or this model's first injection. Every
// later injection (a reloaded scene, a second registration) is ignored: it
// would replace the live tables by the last stored snapshot and lose every
// change made since.

#include <string>

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/core/prefs/DataPlayerPrefs.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SaveToCloudPrefs : public framework::SceneModel, public framework::IDataHandler<DataPlayerPrefs> {
    HF_TYPE_BODY(SaveToCloudPrefs)
public:
    // The platform-store key of the snapshot: the data type's full name.
    static std::string StorageKey();

    // The current holder: the first one injected while it lives, then another
    // registered one; null when there is none.
    static SaveToCloudPrefs* Instance();

    // A fresh snapshot of the tables at every read.
    const DataPlayerPrefs& Data(framework::DataTag<DataPlayerPrefs> = {}) const override;
    // Loads the snapshot into the tables unless one was loaded this run.
    void InjectData(DataPlayerPrefs data) override;
    // Nothing to do after a load.
    void StateUpdated() override {}

    // Writes the snapshot through the current holder, then raises OnDataSaved.
    // Nothing without a holder. (The member Serialize() is the model's own step,
    // so the static form has its own name.)
    static void SerializeCurrent();

    // Reads the stored snapshot straight from the platform store into the bound
    // tables, once per run; false when it was loaded already. Rows that cannot
    // be read are logged and kept aside (UnreadableText.h) in the platform store,
    // and the rest is loaded; a text that cannot be read at all is kept aside
    // whole and the tables start empty.
    static bool LoadStoredSnapshot();
    // Replaces the bound tables by the stored snapshot, loaded this run or not:
    // after a cloud restore wrote it, the tables must hold the restored state.
    // False, the tables untouched, when nothing is bound or the stored text
    // cannot be read whole.
    static bool ReloadStoredSnapshot();

    // Raised after each write by Serialize(); passes the holder.
    platform::Event<SaveToCloudPrefs&> OnDataSaved;

protected:
    void Inject() override;
    void OnDestroyed() override;
    // Through the state manager; without one (a scene run with no saved-data
    // machinery) the snapshot is written to the platform store directly, in the
    // same form.
    void Serialize() override;

private:
    mutable DataPlayerPrefs snapshot_;
};

HF_TYPE(SaveToCloudPrefs, "SaveToCloudPrefs", HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
