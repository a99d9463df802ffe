#pragma once
// A key-value cloud: saves a text, a number or bytes under a key and loads a
// key's data into a callback.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"
#include "services/cloud/CloudEntry.h"

namespace services {

class INativeCloudBehaviour {
public:
    virtual ~INativeCloudBehaviour() = default;
    // Saves are pending.
    virtual bool IsBusy() = 0;
    virtual platform::Connection AddOnStateChanged(std::function<void(bool)> handler) = 0;
    void RemoveOnStateChanged(platform::Connection& connection) { connection.Disconnect(); }
    virtual bool IsConnected() const = 0;
    virtual void SaveData(const std::string& saveKey, const std::string& data) = 0;
    virtual void SaveData(const std::string& saveKey, std::int32_t data) = 0;
    virtual void SaveData(const std::string& saveKey, const std::vector<std::uint8_t>& data) = 0;
    virtual void LoadData(const std::string& key, std::function<void(const CloudEntry&)> callback) = 0;
};

} // namespace services
