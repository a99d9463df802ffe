#pragma once
// XML: a small DOM read through pugixml (which stays out of this header), and the stored form of
// records written by XmlRecord.h:
//
//     <?xml version="1.0" encoding="utf-16"?>
//     <SaveState xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//       <level>3</level>
//       <names>
//         <string>a</string>
//       </names>
//     </SaveState>
//
// The declaration says utf-16 although the bytes are UTF-8 without a BOM: that is the stored
// form the saves use, so it is kept byte for byte. Two-space indent, LF, no final LF.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One element: its name, attributes in document order, the character data directly inside it
// (text and CDATA joined) and its child elements in order.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<XmlElement> children;

    // The first child named name, or nullptr.
    const XmlElement* Child(std::string_view childName) const;
    // All children named name, in order.
    std::vector<const XmlElement*> Children(std::string_view childName) const;
    std::optional<std::string_view> Attribute(std::string_view attributeName) const;
    void SetAttribute(std::string attributeName, std::string value);
    XmlElement& AddChild(std::string childName);
};

struct XmlDocument {
    XmlElement root;
};

namespace Xml {

inline constexpr std::string_view kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

// Parses UTF-8 text. Text made only of white space is kept when it is an element's only content
// (a string field of spaces), dropped between elements (indentation). Malformed XML throws FormatError with the byte
// offset and pugixml's reason; so do elements nested deeper than 256 levels.
XmlDocument Parse(std::string_view text);

// Writes root in the stored form above: the declaration line, then the element tree. Elements
// with neither text nor children are written "<name />"; text escapes &, < and > (and CR as
// &#xD;, which XML would otherwise read back as LF), attribute values also ".
std::string Write(const XmlElement& root);

// Serialize<T>(const T&) and Deserialize<T>(std::string_view) for records: see XmlRecord.h.

}  // namespace Xml
}  // namespace platform
