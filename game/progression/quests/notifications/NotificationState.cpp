/*
 * Instantiates the JSON code for both saved reminder records.
 */
#include "game/progression/quests/notifications/NotificationState.h"

#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(game::NotificationState);
HF_JSON_INSTANTIATE(game::NotificationManagerState);
