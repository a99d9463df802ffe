#pragma once
// Scene-model tables of configuration rows by key. IdConfigTable takes its rows
// as a balance table when it registers: each row is kept under its identifier,
// a later row replacing an earlier one of the same identifier (the last wins);
// rows from an earlier injection stay unless replaced.
//
// Concrete tables declare their own type:
//   class QuestConfigTable : public framework::IdConfigTable<std::int64_t, QuestData> { HF_TYPE_BODY(QuestConfigTable) };
//   HF_TYPE(QuestConfigTable, "Scripts.Quests.QuestConfigTable", HF_BASES(framework::SceneModel))

#include <map>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/config/IConfigData.h"
#include "framework/models/SceneModel.h"

namespace framework {

template <class TKey, class TEntity>
class ConfigTable : public SceneModel, public IConfigData<TKey, TEntity> {
public:
    const std::map<TKey, TEntity>& Entities() const override { return entities_; }
    std::vector<TKey> KeysInTableOrder() const override { return order_; }

protected:
    ConfigTable() = default;
    // Keeps the row under its key; a new key goes to the end of the order.
    void Put(const TKey& key, TEntity row) {
        if (entities_.insert_or_assign(key, std::move(row)).second) order_.push_back(key);
    }
    std::map<TKey, TEntity> entities_;
    std::vector<TKey> order_;
};

template <class TKey, class TEntity>
requires IdentifiedBy<TEntity, TKey>
class IdConfigTable : public ConfigTable<TKey, TEntity>, public IBalanceHandler<TEntity> {
public:
    void InjectBalance(std::vector<TEntity> rows) override {
        for (TEntity& row : rows) {
            const TKey key = IdOf<TKey>(row);
            this->Put(key, std::move(row));
        }
    }

protected:
    IdConfigTable() = default;
};

} // namespace framework
