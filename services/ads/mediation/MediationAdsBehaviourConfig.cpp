/*
 * Turns the JSON settings of the mediation ads behaviour into a config, and the config into a
 * behaviour. Read starts from the struct's defaults, overwrites what the JSON gives and stops at
 * the first bad value with its text in error. CreateBehaviour makes no checks of its own, since a
 * config returned by Read holds a known platform and a latency of 0 or more.
 */
#include "services/ads/mediation/MediationAdsBehaviourConfig.h"

#include <nlohmann/json.hpp>

#include "platform/device/ScriptedMediationSdk.h"
#include "platform/engine/Application.h"
#include "services/ads/mediation/MediationAdsBehaviour.h"

namespace services {

namespace {
// A missing or null entry counts as success and leaves value as it was, which is how the defaults
// survive. Integers from -1000000 to 1000000 pass, so 30.0 and 1000001 are both refused. Within
// that bound a time-out of 1000000 seconds still fits an int as 1000000000 milliseconds.
bool ReadInt(const nlohmann::json& object, const char* name, int& value, std::string& error, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_number_integer() || it->get<long long>() < -1000000 || it->get<long long>() > 1000000) {
        error = where + "\"" + name + "\" must be a whole number";
        return false;
    }
    value = it->get<int>();
    return true;
}
}  // namespace

std::shared_ptr<const MediationAdsBehaviourConfig> MediationAdsBehaviourConfig::Read(const nlohmann::json& value,
                                                                                    std::string& error,
                                                                                    const std::string& where) {
    auto config = std::make_shared<MediationAdsBehaviourConfig>();
    if (!ReadInt(value, "InitTimeOut", config->InitTimeOut, error, where) ||
        !ReadInt(value, "RequestTimeOut", config->RequestTimeOut, error, where))
        return nullptr;
    const auto sdk = value.find("Sdk");
    if (sdk == value.end() || !sdk->is_object()) {
        error = where + "\"Sdk\" must name the SDK: {\"Mode\": \"Desktop\", ...}";
        return nullptr;
    }
    if (sdk->value("Mode", std::string()) != "Desktop") {
        error = where + "\"Sdk\": only the \"Desktop\" mode is built";
        return nullptr;
    }
    const std::string platformName = sdk->value("Platform", std::string("Android"));
    if (platformName == "Android")
        config->SettingsPlatform = platform::RuntimePlatform::Android;
    else if (platformName == "IOS")
        config->SettingsPlatform = platform::RuntimePlatform::IPhonePlayer;
    else {
        error = where + "\"Sdk\": \"Platform\" must be Android or IOS";
        return nullptr;
    }
    const std::string delivery = sdk->value("Delivery", std::string("Worker"));
    if (delivery != "Worker" && delivery != "Main") {
        error = where + "\"Sdk\": \"Delivery\" must be Worker or Main";
        return nullptr;
    }
    config->DeliverOnWorkerThread = delivery == "Worker";
    // ReadInt lets negatives through because the time-outs use -1 for none, so a latency of -5
    // gets past it and is refused by the check below.
    if (!ReadInt(*sdk, "LatencyMs", config->LatencyMs, error, where + "\"Sdk\": ")) return nullptr;
    if (config->LatencyMs < 0) {
        error = where + "\"Sdk\": \"LatencyMs\" must not be negative";
        return nullptr;
    }
    return config;
}

std::unique_ptr<IAdvertisementBehaviour> MediationAdsBehaviourConfig::CreateBehaviour() const {
    using Sdk = platform::ScriptedMediationSdk;
    auto sdk = std::make_shared<Sdk>(DeliverOnWorkerThread ? Sdk::Delivery::WorkerThread : Sdk::Delivery::MainThread);
    // Scripted before the behaviour takes the SDK over, so the answer to its start is already set
    // when Initialize asks for it.
    sdk->ScriptInitialize({Sdk::Outcome::Succeed, {}, LatencyMs});
    auto behaviour = std::make_unique<MediationAdsBehaviour>(std::move(sdk), InitTimeOut, RequestTimeOut);
    behaviour->SetSettingsPlatform(SettingsPlatform);
    return behaviour;
}

}  // namespace services
