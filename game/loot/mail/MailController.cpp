#include "game/loot/mail/MailController.h"

#include <algorithm>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "services/time/TimeService.h"

namespace game {
namespace {

const IItemBase* Definition(std::int32_t item) {
    ItemController* catalogue = ItemController::Controller();
    return catalogue && item >= 0 ? catalogue->TryGetItemConfig(static_cast<std::uint32_t>(item)) : nullptr;
}

} // namespace

bool MailController::Known(std::int32_t item) {
    // Without a catalogue nothing can be judged, so nothing is dropped.
    return !ItemController::Controller() || Definition(item);
}

std::int64_t MailController::NowTicks() {
    return services::TimeService::HasTime() ? services::TimeService::UtcNow().Ticks() : 0;
}

MailEntityPtr MailController::MakeEntity(MailModel::Serial serial) const {
    const MailRecord* record = GetModel()->Find(serial);
    return std::make_shared<MailEntity>(*GetModel(), serial, record ? Definition(record->Id) : nullptr);
}

void MailController::AddItem(std::int32_t item, std::int32_t count, std::int32_t countDayTimer) {
    MailModel* model = GetModel();
    if (!model) {
        platform::Log::Error(std::string(kTag) + " No mail model: gift of " + std::to_string(count) + " of item " +
                                 std::to_string(item) + " is lost",
                             this);
        return;
    }
    if (!Known(item)) {
        platform::Log::Error(std::string(kTag) + " Gift of unknown item id " + std::to_string(item) + " dropped", this);
        return;
    }
    if (count < 1) {
        platform::Log::Error(std::string(kTag) + " Gift of item " + std::to_string(item) + " with count " +
                                 std::to_string(count) + " dropped",
                             this);
        return;
    }
    const MailModel::Added added =
        model->AddMail(item, count, countDayTimer, NowTicks(), services::TimeService::HasTime());
    const MailEntityPtr entity = MakeEntity(added.serial);
    if (added.appended) OnRecordAdded.Invoke(entity);
    else OnRecordsUpdated.Invoke(entity);
    PublishBadge();
}

std::vector<MailEntityPtr> MailController::GetEntities() const {
    std::vector<MailEntityPtr> out;
    const MailModel* model = GetModel();
    if (!model) return out;
    const std::int64_t now = NowTicks();
    for (std::size_t i = 0; i < model->RecordCount(); ++i) {
        const MailRecord& record = model->MailRecords()[i];
        if (MailModel::IsLive(record, now) && Definition(record.Id)) out.push_back(MakeEntity(model->SerialAt(i)));
    }
    return out;
}

bool MailController::CanTakeOne(std::int32_t item) const {
    InventoryManager* inventory = InventoryManager::Current();
    const IItemBase* definition = Definition(item);
    return inventory && definition && inventory->CanAddItem(*definition, 1);
}

void MailController::TakeItem(const MailEntityPtr& entity) {
    MailModel* model = GetModel();
    if (!entity || !model) return;
    const MailRecord* record = model->Find(entity->Serial());
    const IItemBase* definition = record ? Definition(record->Id) : nullptr;
    ItemController* catalogue = ItemController::Controller();
    if (!record || !definition || !catalogue || !MailModel::IsLive(*record, NowTicks())) return;
    const std::int32_t id = record->Id;
    const std::int32_t n = std::min(static_cast<std::int32_t>(definition->MaxStackSize()), record->Count);
    InventoryManager* inventory = InventoryManager::Current();
    for (std::int32_t i = 0; i < n; ++i) {
        if (!inventory || !CanTakeOne(id)) return;
        InventoryItemBase& unit = catalogue->InstantiateItemView(id);
        platform::WeakRef<InventoryItemBase> made(unit);
        if (!inventory->AddItem(&unit, nullptr, kSource)) {
            if (InventoryItemBase* left = made.Get()) platform::Destroy(*left);
            return;
        }
        model->DecreaseCount(entity->Serial(), 1);
        platform::Log::Info(std::string(kTag) + " 1 \"" + definition->ItemName() + "\" reached the bag (" + kSource +
                                ")",
                            this);
        OnRecordsUpdated.Invoke(entity);
        const MailRecord* now = model->Find(entity->Serial());
        if (!now || now->Count <= 0) {
            RemoveEntity(entity);
            return;
        }
    }
}

void MailController::RemoveEntity(const MailEntityPtr& entity) {
    MailModel* model = GetModel();
    if (!entity || !model) return;
    entity->Record();  // keeps the last values for the listeners
    if (!model->RemoveMail(entity->Serial())) return;
    OnRecordRemoved.Invoke(entity);
    PublishBadge();
}

void MailController::RemoveExpired() {
    MailModel* model = GetModel();
    if (!model || !services::TimeService::HasTime()) return;
    const std::int64_t now = NowTicks();
    std::vector<MailModel::Serial> ended;
    for (std::size_t i = 0; i < model->RecordCount(); ++i)
        if (!MailModel::IsLive(model->MailRecords()[i], now)) ended.push_back(model->SerialAt(i));
    for (MailModel::Serial serial : ended) RemoveEntity(MakeEntity(serial));
}

std::int32_t MailController::LiveCount() const { return GetModel() ? GetModel()->LiveCount(NowTicks()) : 0; }

void MailController::PublishBadge() {
    if (framework::EventManager* bus = GetEventManager(); bus && GetModel())
        bus->Publish(NotificationSetEvent(NotificationType::Mail, LiveCount()));
}

void MailController::StampIfTimeArrived() {
    if (MailModel* model = GetModel(); model && services::TimeService::HasTime())
        model->StampPendingTimers(NowTicks());
}

void MailController::Initialize() {
    MailModel* model = GetModel();
    if (!model) return;
    StampIfTimeArrived();
    const std::int64_t now = NowTicks();
    std::vector<MailModel::Serial> dropped;
    for (std::size_t i = 0; i < model->RecordCount(); ++i) {
        const MailRecord& record = model->MailRecords()[i];
        if (!Known(record.Id)) {
            platform::Log::Error(std::string(kTag) + " Stored gift of unknown item id " + std::to_string(record.Id) +
                                     " dropped",
                                 this);
            dropped.push_back(model->SerialAt(i));
        } else if (services::TimeService::HasTime() && !MailModel::IsLive(record, now)) {
            dropped.push_back(model->SerialAt(i));
        }
    }
    for (MailModel::Serial serial : dropped) model->RemoveMail(serial);
    PublishBadge();
}

void MailController::Update() {
    MailModel* model = GetModel();
    if (!model || !services::TimeService::HasTime()) return;
    StampIfTimeArrived();
    const std::int64_t now = NowTicks();
    const auto& records = model->MailRecords();
    if (std::any_of(records.begin(), records.end(), [now](const MailRecord& r) { return !MailModel::IsLive(r, now); }))
        RemoveExpired();
}

} // namespace game
