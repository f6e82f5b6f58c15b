/*
 * Turns data nodes into field values for the types that neither describe nor read themselves;
 * Codec<T>::Read picks the overload by type. Plain scalars go straight to the node's own
 * conversions, while vectors, rectangles and colour lists share ReadNumbers, which checks the
 * length before it writes. Values are written in place, so whatever the data leaves out keeps what
 * the field held before. Wrong shapes and unknown names are reported through the node at fault.
 */
#include "engine/core/Codec.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// Reads from `a_least` to `a_most` numbers over the front of `a_numbers`.
void ReadNumbers(float* a_numbers, std::size_t a_least, std::size_t a_most, const DataNode& a_data) {
    // The length check comes before the first write because the target has room for just `a_most`
    // floats. A shorter list leaves the rest untouched, which is how `[x, y]` keeps a Vec3's z.
    if (!a_data.IsList() || a_data.AsList().size() < a_least || a_data.AsList().size() > a_most) {
        a_data.FailExpecting(a_least == a_most ? fmt::format("a list of {} numbers", a_most)
                                               : fmt::format("a list of {} or {} numbers", a_least, a_most));
    }
    for (const DataNode& element : a_data.AsList()) *a_numbers++ = element.AsFloat();
}

// A lone number fills every component. A list is written from x onwards, which relies on the
// components lying side by side in memory.
template <class Vector>
void ReadVector(Vector& a_value, std::size_t a_least, const DataNode& a_data) {
    if (a_data.IsScalar()) {
        a_value = Vector(a_data.AsFloat());
    } else {
        ReadNumbers(&a_value.x, a_least, Vector::length(), a_data);
    }
}

}  // namespace

void ReadValue(bool& a_value, const DataNode& a_data, const LoadContext&) {
    a_value = a_data.AsBool();
}
void ReadValue(int& a_value, const DataNode& a_data, const LoadContext&) {
    a_value = a_data.AsInt();
}
void ReadValue(std::int64_t& a_value, const DataNode& a_data, const LoadContext&) {
    a_value = a_data.AsInt64();
}
void ReadValue(float& a_value, const DataNode& a_data, const LoadContext&) {
    a_value = a_data.AsFloat();
}
void ReadValue(double& a_value, const DataNode& a_data, const LoadContext&) {
    a_value = a_data.AsDouble();
}
void ReadValue(std::string& a_value, const DataNode& a_data, const LoadContext&) {
    a_value = a_data.AsString();
}
void ReadValue(Vec2& a_value, const DataNode& a_data, const LoadContext&) {
    ReadVector(a_value, 2, a_data);
}
void ReadValue(Vec3& a_value, const DataNode& a_data, const LoadContext&) {
    ReadVector(a_value, 2, a_data);
}
void ReadValue(Vec4& a_value, const DataNode& a_data, const LoadContext&) {
    ReadVector(a_value, 4, a_data);
}

void ReadValue(Vec2i& a_value, const DataNode& a_data, const LoadContext& a_context) {
    // Goes through the array codec, so the list must have exactly two entries, and a null entry
    // reads as 0.
    const auto numbers = ReadAs<std::array<int, 2>>(a_data, a_context);
    a_value = {numbers[0], numbers[1]};
}

void ReadValue(Rect& a_value, const DataNode& a_data, const LoadContext&) {
    std::array<float, 4> numbers{};
    ReadNumbers(numbers.data(), 4, 4, a_data);
    a_value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ReadValue(Color& a_value, const DataNode& a_data, const LoadContext&) {
    if (a_data.IsList()) {
        // Starting from 1 makes `[r, g, b]` opaque, whatever alpha the field had before.
        std::array<float, 4> channels{1, 1, 1, 1};
        ReadNumbers(channels.data(), 3, 4, a_data);
        a_value = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    const std::optional<Color> color = Color::Parse(a_data.AsString());
    if (!color) a_data.FailExpecting("a colour (a palette name or RRGGBB, with an optional /alpha)");
    a_value = *color;
}

void ReadValue(LayerMask& a_value, const DataNode& a_data, const LoadContext& a_context) {
    if (a_data.IsList()) {
        a_value = {};
        // Each entry is read by this same function, so an unknown name fails at its own node and
        // nested lists work. An empty list gives an empty mask without failing, as the check for
        // zero below is for single names.
        for (const DataNode& name : a_data.AsList()) a_value = a_value | ReadAs<LayerMask>(name, a_context);
        return;
    }
    a_value = a_data.AsString() == "all" ? LayerMask::All() : LayerMask::Named(a_data.AsString());
    if (a_value.m_bits == 0) a_data.FailExpecting("a layer of settings.yaml");
}

int ReadEnum(const DataNode& a_data, const EnumNames& a_names) {
    const std::string& text = a_data.AsString();
    if (const std::optional<int> value = a_names.Find(text)) return *value;
    // Names are tried first. A number is taken without looking it up, so it can stand for a value
    // that has no name or lies outside the range of EnumNames.
    if (!text.empty() && text.find_first_not_of("-0123456789") == std::string::npos) return a_data.AsInt();
    std::vector<std::string_view> names = a_names.All();
    // EnumNames keeps an empty entry for each unnamed value, which would only clutter the message.
    std::erase(names, std::string_view());
    a_data.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
}

}  // namespace engine
