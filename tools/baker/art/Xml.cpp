/*
 * Wraps a libxml2 tree: text is parsed into a document, elements are read and changed in place
 * through light handles, and the tree is written out as text again. The document leaves the
 * address of its file path in the tree's private field, so an element can report a fault with file
 * and line without carrying the path. Parse errors and malformed numbers both end in a BakeError.
 */
#include "baker/art/Xml.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <mutex>
#include <sstream>

#include "baker/BakeError.h"

namespace baker {

namespace {

const xmlChar* ToXml(const char* a_text) {
    return reinterpret_cast<const xmlChar*>(a_text);
}

// Takes over a string that libxml2 allocated and frees it after copying; null becomes an empty
// string.
std::string TakeString(xmlChar* a_text) {
    std::string text = a_text ? reinterpret_cast<const char*>(a_text) : "";
    xmlFree(a_text);
    return text;
}

void Collect(xmlNode* a_node, std::vector<XmlElement>& a_elements) {
    a_elements.emplace_back(a_node);
    for (xmlNode* child = xmlFirstElementChild(a_node); child; child = xmlNextElementSibling(child)) {
        Collect(child, a_elements);
    }
}

/// Later errors mostly follow from the first.
struct FirstError {
    static void Record(void* a_self, xmlError* a_error) {
        auto& self = *static_cast<FirstError*>(a_self);
        // A message already stored marks the first error as found. Warnings are dropped, so they
        // do not fail the parse.
        if (!self.m_message.empty() || a_error->level < XML_ERR_ERROR) return;
        const std::string message = a_error->message;
        self = {a_error->line, message.substr(0, message.find('\n'))};
    }

    int m_line = 1;
    std::string m_message;
};

}  // namespace

std::string_view XmlElement::Name() const {
    return reinterpret_cast<const char*>(m_node->name);
}

long XmlElement::Line() const {
    return xmlGetLineNo(m_node);
}

std::vector<XmlElement> XmlElement::Subtree() const {
    std::vector<XmlElement> elements;
    Collect(m_node, elements);
    return elements;
}

std::optional<std::string> XmlElement::Attribute(const char* a_name) const {
    // Tells an absent attribute, nullopt, from one that is present but empty.
    if (!xmlHasProp(m_node, ToXml(a_name))) return std::nullopt;
    return TakeString(xmlGetProp(m_node, ToXml(a_name)));
}

std::vector<std::string> XmlElement::AttributeValues() const {
    std::vector<std::string> values;
    for (xmlAttr* attribute = m_node->properties; attribute; attribute = attribute->next) {
        values.push_back(TakeString(xmlGetProp(m_node, attribute->name)));
    }
    return values;
}

std::vector<float> XmlElement::Numbers(const char* a_name, size_t a_count) const {
    std::optional<std::string> text = Attribute(a_name);
    if (!text) return {};
    // Commas count as spaces, so "0 0,32 32" reads as four numbers.
    std::ranges::replace(*text, ',', ' ');
    std::istringstream stream(*text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    // The loop also stops at text that is no number, and then the end is not reached: "1 2 px"
    // fails even when two numbers are wanted.
    if (!stream.eof() || numbers.size() != a_count) {
        Fail(fmt::format("{} needs {} number{}, not '{}'", a_name, a_count, a_count == 1 ? "" : "s", *text));
    }
    return numbers;
}

float XmlElement::Number(const char* a_name, float a_default) const {
    const std::vector<float> numbers = Numbers(a_name, 1);
    return numbers.empty() ? a_default : numbers.front();
}

void XmlElement::Set(const char* a_name, const std::string& a_value) const {
    xmlSetProp(m_node, ToXml(a_name), ToXml(a_value.c_str()));
}

void XmlElement::Set(const char* a_name, float a_value) const {
    Set(a_name, fmt::to_string(a_value));
}

void XmlElement::Remove(const char* a_name) const {
    xmlUnsetProp(m_node, ToXml(a_name));
}

XmlElement XmlElement::Prepend(const char* a_name, const std::string& a_text) const {
    // The raw variant takes the text literally, so an & in it is escaped on output and not read as
    // an entity. The child shares its parent's namespace.
    xmlNode* child = xmlNewDocRawNode(m_node->doc, m_node->ns, ToXml(a_name), ToXml(a_text.c_str()));
    // With no children there is no sibling to go before, so the child is simply added.
    return XmlElement(m_node->children ? xmlAddPrevSibling(m_node->children, child) : xmlAddChild(m_node, child));
}

void XmlElement::Fail(const std::string& a_message) const {
    // Relies on the XmlDocument constructor having stored its path here.
    throw BakeError(*static_cast<const std::filesystem::path*>(m_node->doc->_private), Line(), a_message);
}

XmlDocument::XmlDocument(std::filesystem::path a_file, const std::string& a_text) : m_file(std::move(a_file)) {
    static std::once_flag s_parserReady;
    std::call_once(s_parserReady, xmlInitParser);

    FirstError error;
    // The handler writes to a local, so it is unset again before anything can leave this
    // constructor by a throw below.
    xmlSetStructuredErrorFunc(&error, FirstError::Record);
    m_document.reset(xmlReadMemory(a_text.data(), static_cast<int>(a_text.size()), nullptr, "UTF-8", XML_PARSE_NONET));
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // Checked before the null document, because this error knows its line.
    if (!error.m_message.empty()) throw BakeError(m_file, error.m_line, error.m_message);
    if (!m_document) throw BakeError(m_file, 1, "expected an XML document");
    // Points at a member, which holds because the document can be neither copied nor moved.
    m_document->_private = &m_file;
}

XmlElement XmlDocument::Root() const {
    return XmlElement(xmlDocGetRootElement(m_document.get()));
}

std::string XmlDocument::Text() const {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(m_document.get(), &text, &size);
    return TakeString(text);
}

}  // namespace baker
