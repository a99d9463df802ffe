/*
 * Turns a tank's state into JSON pairs and applies such pairs back to the components on the same
 * object. The tank fields and the position are handled apart, so an object with just one of the
 * two components saves and restores only that part. The key strings are the link between both
 * methods and old saves, so their spelling must stay as it is. Loading only fills fields;
 * PickupCarrierCharacter acts on them in OnStarted, so the load has to come before that.
 */
#include "game/locations/objects/GlassConainerSaver.h"

#include <exception>

#include "game/locations/objects/PickupCarrierCharacter.h"
#include "game/player/BaseCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

void SetPosition(SavedPairs& pairs, const char* prefix, const platform::Vector3& at) {
    pairs.SetFloat(std::string(prefix) + "_x", at.x);
    pairs.SetFloat(std::string(prefix) + "_y", at.y);
    pairs.SetFloat(std::string(prefix) + "_z", at.z);
}

} // namespace

std::string GlassConainerSaver::GetSaveData() {
    SavedPairs pairs;
    if (const PickupCarrierCharacter* tank = GetComponent<PickupCarrierCharacter>()) {
        pairs.Set("nameChosenPrefab", tank->nameChosenPrefab);
        pairs.SetBool("brokenState", tank->brokenState);
        pairs.SetBool("isEmptyContainer", tank->isEmptyContainer);
        pairs.Set("herbTag", tank->herbTag);
    }
    if (const BaseCharacterController* character = GetComponent<BaseCharacterController>()) {
        // Exactly one of the two key sets is written, and the prefix tells the loader which.
        if (saveCurrentPosition)
            SetPosition(pairs, "CurrPosstion", GetTransform().Position());
        else
            SetPosition(pairs, "StartPosstion", character->StartPosition);
    }
    return ToJson(pairs);
}

void GlassConainerSaver::LoadData(const std::string& jsonData) {
    if (IsNothing(jsonData)) return;
    SavedPairs pairs;
    try {
        // Nothing is applied until the whole text has parsed, so a failure leaves every field
        // untouched.
        pairs = FromJson(jsonData);
    } catch (const std::exception& error) {
        platform::Log::Error(GetGameObject().Name() + ": the glass tank's saved state does not read (" + error.what() +
                                 ")",
                             this);
        return;
    }
    // Each key that is there is applied; a missing one leaves its field as it was.
    if (PickupCarrierCharacter* tank = GetComponent<PickupCarrierCharacter>()) {
        if (const std::string* name = pairs.Find("nameChosenPrefab")) tank->nameChosenPrefab = *name;
        if (const auto broken = pairs.Bool("brokenState")) tank->brokenState = *broken;
        if (const auto empty = pairs.Bool("isEmptyContainer")) tank->isEmptyContainer = *empty;
        if (const std::string* tag = pairs.Find("herbTag")) tank->herbTag = *tag;
    }
    BaseCharacterController* character = GetComponent<BaseCharacterController>();
    if (pairs.Empty() || !character) return;
    // The "_x" key alone decides which set is read, and the start position wins when both are
    // there.
    const char* prefix = pairs.Has("StartPosstion_x") ? "StartPosstion" : (pairs.Has("CurrPosstion_x") ? "CurrPosstion" : nullptr);
    if (!prefix) return;
    const auto x = pairs.Float(std::string(prefix) + "_x");
    const auto y = pairs.Float(std::string(prefix) + "_y");
    const auto z = pairs.Float(std::string(prefix) + "_z");
    // The position is taken whole or not at all: x and y without z leave StartPosition as it was.
    if (x && y && z) character->StartPosition = platform::Vector3(*x, *y, *z);
}

} // namespace game
