/*
 * Reads and writes a list of whole numbers as a small XML file. StartRead loads the text on
 * another thread and TakeRead, polled by the caller, parses it on the caller's own thread, while
 * Save writes at once and blocks. Parse expects the element names that Write produces, so the two
 * must change together.
 */
#include "game/building/debug/DebugTestFile.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/codec/Xml.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"

namespace game {

std::filesystem::path DebugTestFile::DefaultPath() { return platform::Application::persistentDataPath() / kFileName; }

std::vector<std::int32_t> DebugTestFile::Parse(const std::string& text) {
    std::vector<std::int32_t> values;
    if (text.empty()) return values;
    try {
        const platform::XmlDocument document = platform::Xml::Parse(text);
        const platform::XmlElement* items = document.root.name == "TestSA" ? document.root.Child("Items") : nullptr;
        if (!items) throw std::runtime_error("no TestSA/Items");
        for (const platform::XmlElement* item : items->Children("Item")) {
            std::int32_t value = 0;
            const std::string& digits = item->text;
            const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // The number must fill the whole text and fit 32 bits, so "12a", "3000000000" and an
            // empty Item are refused.
            if (failure != std::errc() || end != digits.data() + digits.size())
                throw std::runtime_error("an Item is not a whole number: '" + digits + "'");
            values.push_back(value);
        }
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("[DebugTestFile] The test file reads empty: ") + error.what());
        // Drops the numbers read before the bad one: the list is all or nothing.
        values.clear();
    }
    return values;
}

std::string DebugTestFile::Write(const std::vector<std::int32_t>& values) {
    platform::XmlElement root;
    root.name = "TestSA";
    root.SetAttribute("xmlns:xsi", std::string(platform::Xml::kXsiNamespace));
    root.SetAttribute("xmlns:xsd", std::string(platform::Xml::kXsdNamespace));
    platform::XmlElement& items = root.AddChild("Items");
    for (std::int32_t value : values) items.AddChild("Item").text = std::to_string(value);
    return platform::Xml::Write(root);
}

void DebugTestFile::StartRead() {
    // A read still running, or finished but not yet taken, blocks a new one.
    if (pending_.valid()) return;
    // The path is copied, so the thread does not touch this object.
    pending_ = std::async(std::launch::async, [path = path_] {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::string();
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    });
}

std::optional<std::vector<std::int32_t>> DebugTestFile::TakeRead() {
    // A zero wait only asks whether the text is ready, so polling does not block.
    if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return Parse(pending_.get());
}

bool DebugTestFile::Save(const std::vector<std::int32_t>& values, std::string& error) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    if (out) out << Write(values);
    // Closing flushes the buffer, and a failed write may show only then, so the stream is tested
    // afterwards.
    out.close();
    if (out) return true;
    error = "Cannot write " + path_.string();
    return false;
}

} // namespace game
