#pragma once

#include <libxml/tree.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace baker {

/// An element of an XmlDocument, valid while the document lives.
class XmlElement {
public:
    explicit XmlElement(xmlNode* a_node) : m_node(a_node) {}

    std::string_view Name() const;
    long Line() const;
    /// This element and all within it, in document order.
    std::vector<XmlElement> Subtree() const;

    std::optional<std::string> Attribute(const char* a_name) const;
    std::vector<std::string> AttributeValues() const;
    /// The attribute as exactly that many numbers; empty when it is absent.
    std::vector<float> Numbers(const char* a_name, size_t a_count) const;
    float Number(const char* a_name, float a_default) const;

    void Set(const char* a_name, const std::string& a_value) const;
    void Set(const char* a_name, float a_value) const;
    void Remove(const char* a_name) const;
    XmlElement Prepend(const char* a_name, const std::string& a_text = {}) const;

    /// Throws a BakeError at this element's line.
    [[noreturn]] void Fail(const std::string& a_message) const;

private:
    xmlNode* m_node;
};

/// A parsed XML file.
class XmlDocument {
public:
    XmlDocument(std::filesystem::path a_file, const std::string& a_text);
    XmlDocument(const XmlDocument&) = delete;

    XmlElement Root() const;
    std::string Text() const;

private:
    std::filesystem::path m_file;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> m_document{nullptr, xmlFreeDoc};
};

}  // namespace baker
