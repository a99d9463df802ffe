#pragma once
// What the mail controller hands out for one stored gift: the record (read
// live from the model while the record exists, its last values after), the
// item definition of its id and whether it is timed. Built on demand, never
// saved; two entities of one record are different objects but address the
// same record (SameRecord).

#include <cstdint>
#include <memory>

#include "game/loot/mail/MailModel.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class IItemBase;

class IMailRecord {
public:
    virtual ~IMailRecord() = default;
    virtual std::int32_t Id() const = 0;
    virtual std::int32_t Count() const = 0;
    virtual std::int64_t Timer() const = 0;
};

class MailEntity final : private IMailRecord {
public:
    MailEntity(const MailModel& model, MailModel::Serial serial, const IItemBase* definition)
        : model_(const_cast<MailModel*>(&model)), serial_(serial), definition_(definition) {
        Refresh();
    }

    const IMailRecord& Record() const {
        Refresh();
        return *this;
    }
    // Null when the catalogue does not know the id.
    const IItemBase* ResultItem() const { return definition_; }
    bool StateTimer() const { return Record().Timer() != 0; }

    MailModel::Serial Serial() const { return serial_; }
    bool SameRecord(const MailEntity& other) const { return serial_ == other.serial_; }
    bool Exists() const {
        const MailModel* model = model_.Get();
        return model && model->Find(serial_);
    }

private:
    std::int32_t Id() const override { return last_.Id; }
    std::int32_t Count() const override { return last_.Count; }
    std::int64_t Timer() const override { return last_.Timer; }
    void Refresh() const {
        if (const MailModel* model = model_.Get())
            if (const MailRecord* record = model->Find(serial_)) last_ = *record;
    }

    platform::WeakRef<MailModel> model_;
    MailModel::Serial serial_;
    const IItemBase* definition_;
    mutable MailRecord last_;
};

using MailEntityPtr = std::shared_ptr<MailEntity>;

} // namespace game
