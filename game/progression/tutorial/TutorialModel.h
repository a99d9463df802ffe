#pragma once
// The store of the tutorials: the TutorialConfig rows, the saved TutorialState
// and one TutorialEntity per usable row.
//
// Initialising moves the ids of the older numeric lists into the string sets
// and empties those lists, then checks the rows (it takes the trigger table
// too, to know the trigger ids): a second row of an id, a list naming an
// unknown trigger, an empty start or complete list are logged naming the
// table, the row and the field, and the row is left out while its saved state
// stays; an offset that is not two integers or a rotation that is not one is
// logged and reads 0. Saved ids that no row names are dropped, unless the
// table is missing or empty. Starting and completing mark the model; it saves
// in its next Update (and when destroyed with a live core).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/progression/tutorial/TutorialEntity.h"
#include "game/progression/tutorial/TutorialRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game::tutorial {

class TutorialModel : public framework::SceneModel,
                      public framework::IBalanceHandler<TutorialConfig>,
                      public framework::IBalanceHandler<TriggerConfig>,
                      public framework::IDataHandler<TutorialState> {
    HF_TYPE_BODY(TutorialModel)
public:
    static constexpr const char* kTable = "TutorialsConfig";

    const TutorialState& Data(framework::DataTag<TutorialState>) const override { return data_; }
    void InjectData(TutorialState data) override;
    void InjectBalance(std::vector<TutorialConfig> rows) override { rows_ = std::move(rows); }
    void InjectBalance(std::vector<TriggerConfig> rows) override { triggerRows_ = std::move(rows); }
    void StateUpdated() override {}

    const TutorialState& Data() const { return data_; }
    const std::vector<TutorialConfig>& Rows() const { return rows_; }
    // The entity of the id, or null.
    TutorialEntity* Find(const std::string& tutorialId) const;
    // The entity of the id; KeyNotFoundError when there is none.
    TutorialEntity& GetTutorial(const std::string& tutorialId) const;
    // Empties the list and fills it with the entities of the started ids that have one.
    std::vector<TutorialEntity*>& GetActiveTutorials(std::vector<TutorialEntity*>& list) const;
    // Started tutorials whose blocker is the given tutorial id.
    std::vector<TutorialEntity*> GetTutorialsHiddenBy(const std::string& blockerId) const;
    // Every tutorial whose start list names the trigger id.
    const std::vector<TutorialEntity*>& GetTutorialsStartedBy(const std::string& triggerId) const;
    void ActivateTutorial(const TutorialEntity& tutorial);
    void CompleteTutorial(const TutorialEntity& tutorial);
    bool IsActive(const TutorialEntity& tutorial) const;
    bool IsCompleted(const TutorialEntity& tutorial) const;
    bool IsCompleted(const std::string& tutorialId) const;
    bool IsDirty() const { return dirty_; }
    // Changes each time the entities are rebuilt (restored data).
    std::uint32_t Generation() const { return generation_; }

    // Raised after each save.
    platform::Event<> OnSaved;

    void Update() override;

protected:
    void Initialize() override;
    void OnDestroyed() override;

private:
    void Build();
    void Save();
    bool IsCoreAlive() const;

    TutorialState data_;
    std::vector<TutorialConfig> rows_;
    std::vector<TriggerConfig> triggerRows_;
    std::map<std::string, std::unique_ptr<TutorialEntity>> tutorials_;
    std::vector<TutorialEntity*> inTableOrder_;
    std::map<std::string, std::vector<TutorialEntity*>> startedBy_;
    bool initialized_ = false;
    bool dirty_ = false;
    std::uint32_t generation_ = 0;
};
HF_TYPE(TutorialModel, "Patterns.Scripts.TutorialSystem.TutorialModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

// Splits a comma list, trimming each id; an empty text gives no ids.
std::vector<std::string> SplitIds(const std::string& text);

}  // namespace game::tutorial
