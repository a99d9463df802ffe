#include "game/progression/tutorial/allquests/NoteModel.h"

#include "game/core/prefs/PrefsStore.h"

namespace game {

// Reads and writes the count straight through the preferences store, keeping no copy here; an
// unset counter reads 0.
std::int32_t NoteModel::CountNote() const { return PrefsStore::GetInt(kCounterKey, 0); }

void NoteModel::SetCountNote(std::int32_t count) { PrefsStore::SetInt(kCounterKey, count); }

}  // namespace game
