#include "platform/codec/Xml.h"

#include <pugixml.hpp>

#include "platform/codec/Utf8.h"
#include "platform/runtime/Errors.h"

namespace platform {

const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const XmlElement& child : children) {
        if (child.name == childName) return &child;
    }
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::Children(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children) {
        if (child.name == childName) found.push_back(&child);
    }
    return found;
}

std::optional<std::string_view> XmlElement::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return std::string_view(value);
    }
    return std::nullopt;
}

void XmlElement::SetAttribute(std::string attributeName, std::string value) {
    for (auto& [key, existing] : attributes) {
        if (key == attributeName) {
            existing = std::move(value);
            return;
        }
    }
    attributes.emplace_back(std::move(attributeName), std::move(value));
}

XmlElement& XmlElement::AddChild(std::string childName) {
    children.push_back(XmlElement{std::move(childName), {}, {}, {}});
    return children.back();
}

namespace {

// Records nest a few levels; a deeper document is refused before the
// recursion below (and the tree's destructor) could run out of stack.
constexpr int kMaxDepth = 256;

void Convert(const pugi::xml_node& node, XmlElement& element, int depth) {
    if (depth > kMaxDepth)
        throw FormatError("Invalid XML: elements nested deeper than " + std::to_string(kMaxDepth) + " levels");
    element.name = node.name();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        switch (child.type()) {
            case pugi::node_element:
                Convert(child, element.AddChild({}), depth + 1);
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                element.text += child.value();
                break;
            default:
                break;
        }
    }
}

void AppendEscaped(std::string& out, std::string_view raw, bool attribute) {
    // The bytes are UTF-8; a broken string is written with U+FFFD so that the file still parses.
    std::string sanitized;
    const bool valid = Utf8::IsValid(raw);
    if (!valid) sanitized = Utf8::Sanitize(raw);
    const std::string_view text = valid ? raw : std::string_view(sanitized);
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            // A raw CR would come back as LF (XML normalises line ends), so it is written as a reference.
            case '\r':
                out += "&#xD;";
                break;
            case '"':
                if (attribute)
                    out += "&quot;";
                else
                    out += c;
                break;
            default:
                out += c;
        }
    }
}

void WriteElement(std::string& out, const XmlElement& element, int depth) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += '<';
    out += element.name;
    for (const auto& [key, value] : element.attributes) {
        out += ' ';
        out += key;
        out += "=\"";
        AppendEscaped(out, value, true);
        out += '"';
    }
    if (element.children.empty() && element.text.empty()) {
        out += " />";
        return;
    }
    out += '>';
    if (element.children.empty()) {
        AppendEscaped(out, element.text, false);
    } else {
        for (const XmlElement& child : element.children) {
            out += '\n';
            WriteElement(out, child, depth + 1);
        }
        out += '\n';
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
    }
    out += "</";
    out += element.name;
    out += '>';
}

}  // namespace

namespace Xml {

XmlDocument Parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) {
        throw FormatError("Invalid XML at offset " + std::to_string(result.offset) + ": " + result.description());
    }
    const pugi::xml_node root = document.document_element();
    if (!root) throw FormatError("Invalid XML: the document has no root element");
    XmlDocument parsed;
    Convert(root, parsed.root, 1);
    return parsed;
}

std::string Write(const XmlElement& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
    WriteElement(out, root, 0);
    return out;
}

}  // namespace Xml
}  // namespace platform
