#include "game/core/manager/CurrencyDataModel.h"

#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(game::CurrencyData);

namespace game {

const CurrencyData& CurrencyDataModel::Data(framework::DataTag<CurrencyData>) const {
    if (handler_) data_ = handler_->Data();
    return data_;
}

void CurrencyDataModel::InjectData(CurrencyData data) {
    data_ = data;
    if (handler_) handler_->InjectData(data_);
}

void CurrencyDataModel::Link(CurrencyDataHandler* handler) {
    if (handler_ && !handler) data_ = handler_->Data();
    handler_ = handler;
    if (handler_) handler_->InjectData(data_);
}

} // namespace game
