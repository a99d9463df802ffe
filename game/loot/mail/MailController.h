#pragma once
// The one way into the mail for senders (the reward router among them) and
// the one way out for the mailbox window. After every add and every removal
// it publishes the Mail badge: the number of live gifts (expired timed gifts
// are not counted, and are removed when they end and at start).
//
// Gifts of an item id the catalogue does not know are dropped with an error
// naming the id, when sent and at start. A take moves at most one stack of
// the gift into the bag, one unit at a time, with the source "Mailbox", until
// the bag has no room; the rest stays in the gift.
//
// A scene controller on the boot scene's game-core object; the game manager
// links it to the reward router. Main thread only.

#include <cstdint>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "game/loot/mail/MailEntity.h"
#include "game/loot/mail/MailModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class MailController : public framework::SceneController<MailModel>, public IMailBox {
    HF_TYPE_BODY(MailController)
public:
    static constexpr const char* kTag = "[MailController]";
    static constexpr const char* kSource = "Mailbox";

    void AddItem(std::int32_t item, std::int32_t count, std::int32_t countDayTimer) override;
    // The live gifts of known items, in record order.
    std::vector<MailEntityPtr> GetEntities() const;
    void TakeItem(const MailEntityPtr& entity);
    void RemoveEntity(const MailEntityPtr& entity);
    bool CanTakeOne(std::int32_t item) const;
    // Removes the gifts whose end date has passed, each with OnRecordRemoved.
    void RemoveExpired();
    void PublishBadge();
    // What the badge shows: the live gifts.
    std::int32_t LiveCount() const;

    // Purges unknown and expired gifts without events, then publishes the badge.
    void Initialize() override;
    // Gives waiting timed gifts their end dates once the time service has a
    // reading, and removes the gifts that end.
    void Update() override;

    MailModel& Model() const { return *GetModel(); }

    platform::Event<const MailEntityPtr&> OnRecordAdded{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const MailEntityPtr&> OnRecordsUpdated{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<const MailEntityPtr&> OnRecordRemoved{platform::EventErrorPolicy::LogAndContinue};

private:
    MailEntityPtr MakeEntity(MailModel::Serial serial) const;
    static bool Known(std::int32_t item);
    static std::int64_t NowTicks();
    void StampIfTimeArrived();
};
HF_TYPE(MailController, "Scripts.Mail.Controller.MailController", HF_BASES(framework::SceneController<MailModel>),
        .module = "Game")

} // namespace game
