#pragma once
// A slot asks the home storage picker to fill it: the picker panel answers
// when it is closed, keeping the source while it is shown.

#include <memory>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/inventory/storage/IStoragePickSource.h"

namespace game::inventory {

struct StoragePickRequest : framework::IEvent {
    HF_EVENT_BODY(StoragePickRequest)
    StoragePickRequest() = default;
    explicit StoragePickRequest(std::shared_ptr<IStoragePickSource> source) : Source(std::move(source)) {}
    std::shared_ptr<IStoragePickSource> Source;
};
HF_TYPE(StoragePickRequest, "Survival.Inventory.StoragePickRequest", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game::inventory
