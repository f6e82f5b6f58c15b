#pragma once

#include <gmock/gmock.h>

#include "baker/Baker.h"
#include "engine/core/TemporaryFolder.h"

/// A source folder to fill and an output folder to inspect.
class BakerTest : public testing::Test {
protected:
    BakerTest() { m_source.Write("palette.yaml", "coral: FF7468\nplum: 45284F\n"); }

    baker::Report Bake() const { return baker::Bake(m_source.Path(), m_output.Path()); }
    std::filesystem::path Baked(const std::string& a_file) const { return m_output.Path() + "/" + a_file; }

    /// The content starts on the file's second line.
    void WriteSheet(const std::string& a_name, const std::string& a_content) {
        m_source.Write("art/" + a_name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n" + a_content + "</svg>");
    }

    engine::TemporaryFolder m_source;
    engine::TemporaryFolder m_output;
};
