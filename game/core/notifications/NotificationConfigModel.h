#pragma once
// A model that keeps, in table order, the rows of one notification type
// (handledType, a scene field; matched exactly) from a notification table.
// A derived model may refuse rows it cannot use (AcceptRow).

#include <cstddef>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"

namespace game {

template <class TConfig>
class NotificationConfigModel : public framework::SceneModel, public framework::IBalanceHandler<TConfig> {
public:
    std::string handledType;

    void InjectBalance(std::vector<TConfig> rows) override {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            TConfig& row = rows[index];
            if (row.GetNotificationType() != handledType) continue;
            if (AcceptRow(row, index)) rows_.push_back(std::move(row));
        }
    }

    const std::vector<TConfig>& Rows() const { return rows_; }

protected:
    // index: the row's place in its table, for messages.
    virtual bool AcceptRow(const TConfig& /*row*/, std::size_t /*index*/) { return true; }

private:
    std::vector<TConfig> rows_;
};

}  // namespace game
