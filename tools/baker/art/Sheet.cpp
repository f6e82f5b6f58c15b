/*
 * Parses an SVG sheet and rewrites it so that each sprite can be drawn by the id of an element of
 * its own. Ids are indexed first, then each element is checked and adjusted in place, and each
 * symbol that counts as a sprite gets a use element that draws it at its texel size. The
 * document's text is taken at the very end, since it has to contain all these edits. Faults are
 * reported through Fail on the element concerned, and the code after such a call relies on it not
 * returning.
 */
#include "baker/art/Sheet.h"

#include <fmt/format.h>

#include <glm/common.hpp>
#include <map>

#include "baker/Files.h"
#include "baker/art/Lenders.h"
#include "baker/art/Xml.h"

namespace baker {

namespace {

constexpr int kMaxSpriteSide = 4000;
/// A part is not cut off at its box, so it can be drawn around its own origin.
constexpr const char* kBaseStyles = "symbol { overflow: visible }\n";

using ElementsById = std::map<std::string, XmlElement>;

// Duplicates fail here because a link could otherwise mean either element; the message points at
// the first holder of the id.
ElementsById IndexIds(const std::vector<XmlElement>& a_elements) {
    ElementsById ids;
    for (const XmlElement& element : a_elements) {
        const std::optional<std::string> id = element.Attribute("id");
        if (!id) continue;
        const auto [first, isNew] = ids.emplace(*id, element);
        if (!isNew) element.Fail(fmt::format("the id '{}' is already used on line {}", *id, first->second.Line()));
    }
    return ids;
}

// Only links within the sheet count, so a link without a leading # fails just as an unknown id
// does.
XmlElement Resolve(const XmlElement& a_user, const std::string& a_link, const ElementsById& a_ids) {
    const auto target = a_link.starts_with('#') ? a_ids.find(a_link.substr(1)) : a_ids.end();
    if (target == a_ids.end()) a_user.Fail("'" + a_link + "' names nothing in this sheet");
    return target->second;
}

/// The renderer passes over a dangling reference in silence.
void CheckUrls(const XmlElement& a_element, const ElementsById& a_ids) {
    constexpr std::string_view kOpening = "url(";
    for (const std::string& value : a_element.AttributeValues()) {
        for (size_t at = value.find("url(#"); at != std::string::npos; at = value.find("url(#", at)) {
            // Skips the opening but stays on the #, which Resolve expects: url(#sky) is looked up
            // as #sky. Moving on also keeps the next search from finding the same reference again.
            at += kOpening.size();
            Resolve(a_element, value.substr(at, value.find(')', at) - at), a_ids);
        }
    }
}

/// Plain SVG would stretch the symbol over the whole sprite; here it keeps its own coordinates.
void KeepSymbolCoordinates(const XmlElement& a_use, const XmlElement& a_symbol) {
    const std::vector<float> box = a_symbol.Numbers("viewBox", 4);
    if (box.empty() || a_use.Attribute("width") || a_use.Attribute("height")) return;
    // With a viewBox of -10 -10 20 20 and x at 5, the use gets x -5, y -10 and a size of 20 by 20.
    // The scale is then 1, and the symbol's origin lands at 5, 0, where the use was put.
    a_use.Set("x", a_use.Number("x", 0) + box[0]);
    a_use.Set("y", a_use.Number("y", 0) + box[1]);
    a_use.Set("width", box[2]);
    a_use.Set("height", box[3]);
}

/// In plain SVG a class would beat the element's own attributes, which is never what was meant.
void LetAttributesBeatClasses(const XmlElement& a_element) {
    if (!a_element.Attribute("class")) return;
    std::string style;
    for (const char* name : {"fill", "stroke", "stroke-width", "opacity"}) {
        if (const auto value = a_element.Attribute(name)) style += fmt::format("{}:{};", name, *value);
    }
    // Inline style outranks class rules. The element's own style comes last, so it still wins over
    // the attributes copied in front of it.
    a_element.Set("style", style + a_element.Attribute("style").value_or(""));
}

/// Puts another sheet's sprite in, centred on `x`, `y`, at the given height and in its own proportions.
void Borrow(const XmlElement& a_image, const Lenders* a_lenders) {
    if (!a_lenders) a_image.Fail("a sheet that lends sprites cannot borrow any");
    const std::string name = a_image.Attribute("href").value_or("");
    const std::optional<Lenders::Picture> picture = a_lenders->Draw(name);
    if (!picture) a_image.Fail("'" + name + "' names no sprite of another sheet");
    // Without a height the sprite keeps its own size. One of 40 by 20 shown at height 10 becomes
    // 20 by 10, and with x at 100 its left edge lies at 90.
    const glm::vec2 size = picture->m_size * (a_image.Number("height", picture->m_size.y) / picture->m_size.y);
    a_image.Set("href", picture->m_dataUri);
    a_image.Set("x", a_image.Number("x", 0) - size.x / 2);
    a_image.Set("y", a_image.Number("y", 0) - size.y / 2);
    a_image.Set("width", size.x);
    a_image.Set("height", size.y);
}

void PrepareElement(const XmlElement& a_element, const ElementsById& a_ids, const Lenders* a_lenders) {
    // An image returns early because its href names a sprite of another sheet, which Resolve would
    // reject.
    if (a_element.Name() == "image") return Borrow(a_element, a_lenders);
    CheckUrls(a_element, a_ids);
    LetAttributesBeatClasses(a_element);
    if (const auto link = a_element.Attribute("href")) {
        const XmlElement target = Resolve(a_element, *link, a_ids);
        if (a_element.Name() == "use" && target.Name() == "symbol") KeepSymbolCoordinates(a_element, target);
    }
}

// The default is used when the attribute is absent. Zero is refused as well, since a scale of 0
// would leave nothing to draw.
float PositiveNumber(const XmlElement& a_element, const char* a_name, float a_default) {
    const float number = a_element.Number(a_name, a_default);
    if (number <= 0) a_element.Fail(fmt::format("{} must be above 0", a_name));
    return number;
}

glm::vec4 ReadBorder(const XmlElement& a_symbol, glm::vec2 a_size) {
    const std::vector<float> sides = a_symbol.Numbers("data-border", 4);
    if (sides.empty()) return {};
    // The first and third sides share the width, the second and fourth the height. Borders that
    // meet exactly are still accepted.
    if (sides[0] + sides[2] > a_size.x || sides[1] + sides[3] > a_size.y) {
        a_symbol.Fail("data-border is larger than the sprite");
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

Sheet::Sprite ReadSprite(const XmlElement& a_symbol, float a_sheetScale) {
    Sheet::Sprite sprite;
    sprite.m_name = a_symbol.Attribute("id").value_or("");
    if (!IsPlainName(sprite.m_name)) a_symbol.Fail("a symbol needs an id of letters, digits, _ and -");
    // A sprite name cannot contain a dot, so this id never equals the name of another sprite.
    sprite.m_elementId = "baked." + sprite.m_name;

    const std::vector<float> box = a_symbol.Numbers("viewBox", 4);
    if (box.empty() || box[2] <= 0 || box[3] <= 0) a_symbol.Fail("a sprite needs a viewBox with a width and height");
    sprite.m_size = {box[2], box[3]};

    // A symbol's own data-scale replaces the sheet's and does not multiply it: 30 by 20 units at
    // 1.5 give 45 by 30 texels, whatever the sheet says.
    const glm::vec2 texels = glm::round(sprite.m_size * PositiveNumber(a_symbol, "data-scale", a_sheetScale));
    if (std::max(texels.x, texels.y) > kMaxSpriteSide) {
        a_symbol.Fail(fmt::format("the sprite is over {} texels long; lower its data-scale", kMaxSpriteSide));
    }
    // A tiny sprite can round to 0 texels, so each side is raised to at least 1.
    sprite.m_texels = glm::max(texels, 1.0f);

    if (const std::vector<float> pivot = a_symbol.Numbers("data-pivot", 2); !pivot.empty()) {
        // The pivot is given in viewBox coordinates with y down and stored as a share of the
        // sprite with y up: 10, 5 in a box of 0 0 40 20 becomes 0.25, 0.75.
        sprite.m_pivot = {(pivot[0] - box[0]) / box[2], 1.0f - (pivot[1] - box[1]) / box[3]};
    }
    sprite.m_border = ReadBorder(a_symbol, sprite.m_size);
    return sprite;
}

/// Stretches the sprite over a whole number of texels, so that a backdrop has no half-covered edge.
void AddDrawing(const XmlElement& a_root, const Sheet::Sprite& a_sprite) {
    // Taken from the rounded texels, not from data-scale: a width of 10.4 units that rounds to 10
    // texels is scaled by 10 / 10.4 and fills them exactly. The two axes can differ slightly for
    // that reason.
    const glm::vec2 scale = glm::vec2(a_sprite.m_texels) / a_sprite.m_size;
    const XmlElement use = a_root.Prepend("use");
    use.Set("id", a_sprite.m_elementId);
    use.Set("href", "#" + a_sprite.m_name);
    // The same size as the symbol's viewBox, so the transform below is the only scaling.
    use.Set("width", a_sprite.m_size.x);
    use.Set("height", a_sprite.m_size.y);
    use.Set("transform", fmt::format("scale({} {})", scale.x, scale.y));
}

}  // namespace

Sheet Sheet::Parse(const std::filesystem::path& a_file, const std::string& a_text, const std::string& a_styles,
                   const Lenders* a_lenders) {
    const XmlDocument document(a_file, a_text);
    const XmlElement root = document.Root();
    if (root.Name() != "svg") root.Fail("expected an <svg> element");

    Sheet sheet;
    sheet.m_pixelsPerUnit = PositiveNumber(root, "data-pixels-per-unit", 1);
    sheet.m_isShownSmall = root.Attribute("data-shown-small") == "true";
    const float scale = PositiveNumber(root, "data-scale", 1);
    // Listed before any drawing is added, so the loop does not run over the use elements it
    // creates.
    const std::vector<XmlElement> elements = root.Subtree();
    // The index has to be complete before the loop, as an element may link to one further down.
    const ElementsById ids = IndexIds(elements);
    for (const XmlElement& element : elements) {
        // Preparation comes before the filter, so that shapes, groups and parts are checked and
        // adjusted too. Symbols whose id starts with an underscore are such parts: other elements
        // can use them, but they do not become sprites.
        PrepareElement(element, ids, a_lenders);
        if (element.Name() != "symbol" || element.Attribute("id").value_or("").starts_with('_')) continue;
        sheet.m_sprites.push_back(ReadSprite(element, scale));
        AddDrawing(root, sheet.m_sprites.back());
    }
    if (sheet.m_sprites.empty()) root.Fail("the sheet has no <symbol> to bake");

    // The sheet's own size and viewBox would scale the drawings a second time.
    for (const char* name : {"width", "height", "viewBox"}) root.Remove(name);
    // The base rule stands before the shared styles, so that a rule of equal weight in those can
    // override it.
    root.Prepend("style", kBaseStyles + a_styles);
    sheet.m_document = document.Text();
    return sheet;
}

}  // namespace baker
