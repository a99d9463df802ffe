/*
 * Reads and writes saved quests as JSON, and derives the reward map and the required quest ids
 * from a quest row. The reader takes each key separately: a missing key leaves that field of the
 * record as it was, and a value of the wrong kind is reported through the context.
 */
#include "game/progression/quests/QuestData.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/codec/JsonRecord.h"

namespace platform {

void JsonCodec<game::QuestStateRecord>::Write(nlohmann::ordered_json& out, const game::QuestStateRecord& record) {
        out = nlohmann::ordered_json::object();
        nlohmann::ordered_json task;
        Json::WriteValue(task, record.Task);
        out["Task"] = std::move(task);
        out["Id"] = record.id_;
        out["Status"] = static_cast<std::int32_t>(record.status_);
        out["Showed"] = record.showed_;
}

void JsonCodec<game::QuestStateRecord>::Read(const nlohmann::ordered_json& in, game::QuestStateRecord& record,
                                              JsonReadContext& context) {
        if (!in.is_object()) context.Fail("a quest record must be an object");
        if (auto it = in.find("Task"); it != in.end()) {
            JsonReadContext::Scope scope(context, "Task");
            Json::ReadInto(*it, record.Task, context);
        } else if (auto old = in.find("TaskStates"); old != in.end() && old->is_object() && !old->empty()) {
            JsonReadContext::Scope scope(context, "TaskStates");
            Json::ReadInto(old->begin().value(), record.Task, context);
        }
        if (auto it = in.find("Id"); it != in.end()) {
            if (!it->is_number_integer()) context.Fail("Id must be an integer");
            record.id_ = it->get<std::int64_t>();
        }
        if (auto it = in.find("Status"); it != in.end()) {
            if (!it->is_number_integer()) context.Fail("Status must be an integer");
            const auto status = it->get<std::int32_t>();
            // The bounds are the lowest and highest QuestStatus values and must move when a status
            // is added.
            if (status < 0 || status > 3) context.Fail("Status must be 0 to 3");
            record.status_ = static_cast<game::QuestStatus>(status);
        }
        if (auto it = in.find("Showed"); it != in.end()) {
            if (!it->is_boolean()) context.Fail("Showed must be a flag");
            record.showed_ = it->get<bool>();
        }
}

} // namespace platform

HF_JSON_INSTANTIATE(game::QuestData);
HF_JSON_INSTANTIATE(std::vector<game::QuestData>);
HF_JSON_INSTANTIATE(game::QuestManagerState);

namespace game {

const std::map<std::int32_t, std::int32_t>& QuestData::Rewards() const {
    // Static, so the reference returned for a row without rewards stays valid after the call.
    static const std::map<std::int32_t, std::int32_t> none;
    return reward ? *reward : none;
}

const std::vector<std::int64_t>& QuestData::RequiredQuestIds() const {
    // The list from the first call is kept, so a later change of requiredQuestId isn't seen.
    if (!requiredIds_) {
        std::vector<std::int64_t> ids;
        std::size_t start = 0;
        const std::string& text = requiredQuestId;
        while (start <= text.size()) {
            // At the last piece find returns npos, which min turns into the text's size; start
            // then becomes size + 1 and ends the loop.
            const std::size_t end = std::min(text.find(';', start), text.size());
            std::string_view piece(text.data() + start, end - start);
            while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
            while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
            std::int64_t parsed = 0;
            const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), parsed);
            // The whole trimmed piece must be a number: "12; x;7a;9" gives 12 and 9.
            if (!piece.empty() && error == std::errc() && last == piece.data() + piece.size()) ids.push_back(parsed);
            start = end + 1;
        }
        requiredIds_ = std::move(ids);
    }
    return *requiredIds_;
}

} // namespace game
