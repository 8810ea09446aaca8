/*
 * Converts JSON values to typed fields and throws a ContentError that names the place when the
 * form is wrong. Lookups by name pass through Visit, which notes what was read; RefuseUnread later
 * compares the whole tree with those notes. The Into overloads build on each other through As, so
 * a check in a simple type also guards the types made of it.
 */
#include "platform/scene/Fields.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Tolva::Platform {

std::optional<Fields> Fields::Member(std::string_view key) const {
    if (!_value->is_object()) Refuse("expected an object");
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        // Passes on the name stored in the JSON, not `key`, because the result keeps only a view
        // of it.
        if (name == key) return Visit(value, name);
    }
    return std::nullopt;
}

std::vector<Fields> Fields::Members() const {
    if (!_value->is_object()) Refuse("expected an object");
    std::vector<Fields> members;
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>())
        members.push_back(Visit(value, name));
    return members;
}

std::vector<Fields> Fields::Elements() const {
    if (!IsList()) Refuse("expected a list");
    std::vector<Fields> elements;
    elements.reserve(_value->size());
    // Elements carry the key of their list, so an error inside one names the list.
    for (const Json& element : *_value) elements.emplace_back(element, *_source, _key);
    return elements;
}

bool Fields::IsList() const {
    return _value->is_array();
}

bool Fields::IsText() const {
    return _value->is_string();
}

void Fields::Refuse(const std::string& reason) const {
    throw ContentError(Describe(reason));
}

// Call it after all reading is done, and only with `visited` set. Lists are not checked
// themselves, only the members inside their elements.
void Fields::RefuseUnread() const {
    if (IsList()) {
        for (const Fields& element : Elements()) element.RefuseUnread();
    } else if (_value->is_object()) {
        for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
            if (!_source->visited->contains(&value)) Refuse(Format("unknown field \"{0}\"", name));
            // Built directly, as Visit would mark the member as read.
            Fields(value, *_source, name).RefuseUnread();
        }
    }
}

void Fields::Into(bool& target) const {
    if (!_value->is_boolean()) Refuse("expected true or false");
    target = _value->get<bool>();
}

void Fields::Into(int& target) const {
    // 3.0 is refused as well, since the parser stores it as a floating-point number.
    if (!_value->is_number_integer()) Refuse("expected a whole number");
    target = _value->get<int>();
}

void Fields::Into(float& target) const {
    if (!_value->is_number()) Refuse("expected a number");
    target = _value->get<float>();
}

void Fields::Into(std::string& target) const {
    if (!IsText()) Refuse("expected a text");
    target = _value->get<std::string>();
}

void Fields::Into(Vec2& target) const {
    // Vec3 would accept three numbers and the third would be lost here. A single number passes and
    // fills both parts.
    if (IsList() && _value->size() != 2) Refuse("expected [x, y]");
    target = As<Vec3>().XY();
}

void Fields::Into(Vec3& target) const {
    if (!IsList()) {
        const auto all = As<float>();
        target = {all, all, all};
        return;
    }
    const std::size_t count = _value->size();
    if (count != 2 && count != 3) Refuse("expected [x, y] or [x, y, z]");
    const auto part = [&](std::size_t i) {
        // A missing third number becomes 0: [3, 4] gives (3, 4, 0).
        return i < count ? Fields((*_value)[i], *_source, _key).As<float>() : 0;
    };
    target = {part(0), part(1), part(2)};
}

void Fields::Into(Color& target) const {
    auto text = As<std::string>();
    // Six digits mean opaque: "#ff8000" is read as "#ff8000ff".
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so reaching the end proves
    // that all eight are valid.
    const bool wellFormed = text.size() == std::string_view("#rrggbbaa").size() && text[0] == '#' &&
                            std::from_chars(text.data() + 1, end, rgba, 16).ptr == end;
    if (!wellFormed) Refuse("expected \"#rrggbb\" or \"#rrggbbaa\"");
    // For 0xff8000ff a shift of 16 leaves 0x80, which is 128 / 255 or about 0.5.
    const auto channel = [&](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255; };
    target = {channel(24), channel(16), channel(8), channel(0)};
}

void Fields::Into(Layer& target) const {
    const std::optional<Layer> layer = LayerByName(As<std::string>());
    if (!layer) Refuse("unknown layer " + _value->dump());
    target = *layer;
}

void Fields::Into(Ref<SceneObject>& target) const {
    target = _source->object->Find(As<std::string>());
    if (!target) Refuse("there is no object " + _value->dump());
}

Fields Fields::Visit(const Json& value, std::string_view key) const {
    // Values are known by address, so the JSON must not move or be copied between reading and
    // RefuseUnread.
    if (_source->visited) _source->visited->insert(&value);
    return {value, *_source, key};
}

std::string Fields::Describe(const std::string& reason) const {
    // Both patterns get the same arguments; the one for an empty key leaves out {1}.
    return Format(_key.empty() ? "{0}: {2}" : "{0}: \"{1}\": {2}", _source->place, _key, reason);
}

void Fields::RefuseComponent(const std::type_info& type) const {
    Refuse(Format("{0} has no {1}", _value->dump(), FullTypeName(type)));
}

// Unlike Refuse this returns, and the caller's target stays null.
void Fields::ReportMissing(const std::string& path) const {
    Log::Write(Log::Level::Error, Describe("there is no " + path));
}

} // namespace Tolva::Platform
