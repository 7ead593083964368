/*
 * Writes a Json value as nested list, record and value elements and reads it back by recursive
 * descent. The two directions must change together, because the reader expects exactly the tags
 * and order that ToXml produces.
 */
#include "shell/utilities/deep_clone_tool.h"

namespace bauble::DeepCloneTool::detail {
namespace {

// A plain value is written as JSON text, whose own escapes can stand in for the characters of markup.
std::string plainElement(const Json& value) {
    std::string text;
    for (char letter : DumpJson(value)) {
        const bool isMarkup = letter == '<' || letter == '>' || letter == '&';
        text += isMarkup ? fmt::format("\\u{:04x}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return "<value>" + text + "</value>";
}

bool take(std::string_view& xml, std::string_view tag) {
    if (!xml.starts_with(tag)) return false;
    xml.remove_prefix(tag.size());
    return true;
}

// Consumes one element from the front of xml and leaves the view at what follows; nested elements
// remove their own closing tags.
Json takeElement(std::string_view& xml) {
    if (take(xml, "<list>")) {
        Json list = Json::array();
        while (!take(xml, "</list>")) list.push_back(takeElement(xml));
        return list;
    }
    if (take(xml, "<record>")) {
        Json record = Json::object();
        while (!take(xml, "</record>")) {
            // The name is read in a statement of its own because ToXml writes each key before its
            // value.
            const auto name = takeElement(xml).get<std::string>();
            record[name] = takeElement(xml);
        }
        return record;
    }
    take(xml, "<value>");
    const std::string_view text = xml.substr(0, xml.find('<'));
    take(xml, text);
    take(xml, "</value>");
    return ParseJson(text);
}

}  // namespace

std::string ToXml(const Json& value) {
    if (value.is_primitive()) return plainElement(value);
    std::string content;
    for (const auto& item : value.items()) {
        // {"a":[1]} becomes a record holding the value "a", then a list holding the value 1.
        if (value.is_object()) content += plainElement(item.key());
        content += ToXml(item.value());
    }
    return fmt::format("<{0}>{1}</{0}>", value.is_object() ? "record" : "list", content);
}

Json FromXml(std::string_view xml) { return takeElement(xml); }

}  // namespace bauble::DeepCloneTool::detail
