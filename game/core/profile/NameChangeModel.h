#pragma once
// Keeps the player's display name (NameChangeRecord) and the name rules.
// The rules are three balance constants read when the model initialises;
// one that is missing or unreadable is logged by name and reads 0, which
// refuses every name (maximum length 0) or drops the cooldown (cooldown 0).
//
// Every write of the record goes to the store and is flushed to disk at once,
// so a name change and its cooldown survive a process that is killed without
// quitting. A first read of the name makes up "Survivor" and six digits and
// saves it.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/core/profile/NameChangeRecord.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class IConstantsReader;

class NameChangeModel : public framework::SceneModel, public framework::IDataHandler<NameChangeRecord> {
    HF_TYPE_BODY(NameChangeModel)
public:
    static constexpr const char* kMinLengthKey = "MinPlayerNameLength";
    static constexpr const char* kMaxLengthKey = "MaxPlayerNameLength";
    static constexpr const char* kCooldownKey = "PlayerNameChangeCooldown";
    static constexpr const char* kDefaultPrefix = "Survivor";

    const NameChangeRecord& Data(framework::DataTag<NameChangeRecord> = {}) const override { return record_; }
    void InjectData(NameChangeRecord data) override { record_ = std::move(data); }
    void StateUpdated() override {}

    const NameChangeLimits& Limits() const { return limits_; }
    // Reads the three constants from `reader` (none: all 0).
    void ReadLimits(const IConstantsReader* reader);

    // The stored name; the first call without one makes it up and saves it.
    std::string GetPlayerName();
    void SetPlayerName(std::string name);
    // The end of the cooldown minus the time service's now (negative once over).
    platform::TimeSpan GetCooldownRemaining() const;
    // Stores the end; it is written with the next write of the record.
    void SetCooldownEnd(platform::DateTime end);

    // Raised after every write of the record.
    platform::Event<framework::ISerializable&> StateChanged{platform::EventErrorPolicy::LogAndContinue};

    // The draw of the six digits, in [100000, 999998); tests set their own.
    std::function<int(int lowest, int pastHighest)> Draw;

protected:
    void Initialize() override;
    void OnApplicationQuit() override;

private:
    void Write();

    NameChangeRecord record_;
    NameChangeLimits limits_;
};
HF_TYPE(NameChangeModel, "Survival.UI.NameChange.NameChangeModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

}  // namespace game
