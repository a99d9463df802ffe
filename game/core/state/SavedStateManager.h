#pragma once
// A state manager that keeps its state record under a fixed key through the
// state provider (JSON text in PrefsStore).
//
// Injection loads the stored state; without one it tries the older storage
// (MigrateOldSystemState) and otherwise creates a fresh state; then Migrate and
// OnStateReady run. A stored text that cannot be read is logged, kept under a
// side key of SaveKey() (UnreadableText.h) so the next save does not destroy
// it, and the manager starts from a fresh state; so is `{}` or `null`, which no
// save writes. A manager that wants its fresh or migrated
// state on disk saves it itself (Serialize), typically in InternalInit.
//
// TState needs a field list (HF_RECORD) with its JSON code instantiated.

#include <exception>
#include <stdexcept>
#include <string>

#include "framework/state/UnreadableText.h"
#include "game/core/state/StateManagerBase.h"
#include "game/core/state/StateProvider.h"

namespace game {

template <class TState>
class SavedStateManager : public StateManagerBase {
public:
    void Inject(StateManagersRegistry& coreManager, framework::IDataLoaderProvider* dataProvider,
                IStateProvider& stateProvider, IStateLog* log) override {
        StateManagerBase::Inject(coreManager, dataProvider, stateProvider, log);
        stateProvider_ = &stateProvider;
        if (!LoadStoredState()) {
            bool succeed = false;
            MigrateOldSystemState(succeed);
            if (!succeed) CreateNewState();
        }
        Migrate();
        OnStateReady();
    }

    virtual std::string_view SaveKey() const = 0;

protected:
    SavedStateManager() = default;

    void LoadData() override {}
    // Writes the state under SaveKey(); with sendToServer also for the cloud.
    virtual void Serialize(bool sendToServer) { stateProvider_->Save(SaveKey(), state_, sendToServer); }
    // Must set the state.
    virtual void CreateNewState() = 0;
    virtual void OnStateReady() {}
    virtual void MigrateOldSystemState(bool& succeed) { succeed = false; }
    virtual void Migrate() {}

    TState state_{};

private:
    bool LoadStoredState() {
        std::string text;
        if (!stateProvider_->TryGetStateText(SaveKey(), text)) return false;
        try {
            if (framework::IsEmptyRecordText(text)) throw std::runtime_error("an empty record");
            TState loaded{};
            platform::Json::ReadInto(text, loaded);
            state_ = std::move(loaded);
            return true;
        } catch (const std::exception& error) {
            const framework::UnreadableTextStore store{
                [this](const std::string& key) {
                    std::string stored;
                    return stateProvider_->TryGetStateText(key, stored);
                },
                [this](const std::string& key) {
                    std::string stored;
                    stateProvider_->TryGetStateText(key, stored);
                    return stored;
                },
                [this](const std::string& key, std::string_view value) {
                    stateProvider_->SaveStateText(key, value, false);
                }};
            const std::string side = framework::KeepUnreadableText(store, SaveKey(), text);
            LogError("[StateManager] The state under '" + std::string(SaveKey()) + "' cannot be read (" +
                     error.what() + "); it is kept under '" + side + "'");
            return false;
        }
    }

    IStateProvider* stateProvider_ = nullptr;
};

} // namespace game
