// The JSON code of the dialogue rows and the dialogue manager's state.
#include <filesystem>  // before the balance headers, which use it

#include "game/progression/dialogue/DialogueData.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(game::DialogueData);
HF_JSON_INSTANTIATE(std::vector<game::DialogueData>);
HF_JSON_INSTANTIATE(game::DialogueManagerState);
