/*
 * Reads a font's JSON descriptor into a list of face files and a table of substitutes, then
 * answers questions about characters from caches that fill on demand. Advance, Kerning and
 * Rasterise resolve characters through Find, which opens faces in list order until one has the
 * character. The caches are mutable, so even these const calls change the font.
 */
#include "platform/render/Font.h"

#include <nlohmann/json.hpp>

namespace Tolva::Platform {
namespace {

/// Shown for a character that no face has.
constexpr char32_t StandIn = U'?';
/// The scripts from here on are set on a fixed pitch.
constexpr char32_t FirstUnkerned = 0x2E80;

} // namespace

std::shared_ptr<Font> Font::Load(Assets& assets, const std::string& path) {
    const auto descriptor = assets.ReadJson(path + ".json");
    if (!descriptor) return nullptr;
    const auto faces = descriptor->find("faces");
    if (faces == descriptor->end()) throw ContentError(path + ".json: there is no list of \"faces\"");

    static std::uint16_t nextId = 0;
    auto font = std::make_shared<Font>();
    font->_id = nextId++;
    for (const Json& face : *faces) {
        const auto file = face.is_string()
                              ? assets.Locate(std::string(Folder) + '/' + face.get<std::string>())
                              : std::nullopt;
        if (!file) throw ContentError(path + ".json: the face " + face.dump() + " is missing");
        font->_faces.push_back({*file});
    }

    const Json substitutes = descriptor->value("substitutes", Json::object());
    for (const auto& [character, substitute] : substitutes.items()) {
        const std::string drawn = substitute.is_string() ? substitute.get<std::string>() : "";
        if (character.size() != 1 || drawn.size() != 1) {
            throw ContentError(path + ".json: substitutes pair single ASCII characters");
        }
        // One byte of UTF-8 is one ASCII character, so it widens straight to a code point. Find
        // applies the table once: with A to B and B to C, an A is drawn as B.
        font->_substitutes[static_cast<char32_t>(character[0])] = static_cast<char32_t>(drawn[0]);
    }
    return font;
}

float Font::Advance(char32_t character) const {
    return Find(character).advance;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (std::max(left, right) >= FirstUnkerned || std::min(left, right) <= U' ') return 0;
    // The left character takes the upper 32 bits, so AV and VA are separate pairs. A pair without
    // kerning is stored as 0 and not worked out again.
    const auto [pair, isNew] = _kerning.try_emplace(std::uint64_t{left} << 32 | right, 0.0F);
    if (isNew) {
        const Glyph& first = Find(left);
        const Glyph& second = Find(right);
        // Kerning applies only within one typeface, and to the characters really drawn. `first`
        // survives the second Find because inserting into an unordered_map leaves references
        // valid.
        if (first.typeface && first.typeface == second.typeface) {
            pair->second = first.typeface->Kerning(first.character, second.character);
        }
    }
    return pair->second;
}

GlyphBitmap Font::Rasterise(char32_t character, int pixelsPerEm) const {
    const Glyph& glyph = Find(character);
    return glyph.typeface ? glyph.typeface->Rasterise(glyph.character, pixelsPerEm) : GlyphBitmap{};
}

const Font::Glyph& Font::Find(char32_t character) const {
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;
    const auto substitute = _substitutes.find(character);
    const char32_t drawn = substitute == _substitutes.end() ? character : substitute->second;
    for (Face& face : _faces) {
        // Marked before opening, so a face that yields no typeface is not tried again.
        if (!std::exchange(face.tried, true)) face.typeface = Typeface::Open(face.file);
        if (face.typeface && face.typeface->Has(drawn)) {
            return _glyphs[character] = {face.typeface.get(), drawn, face.typeface->Advance(drawn)};
        }
    }
    const Glyph standIn = character == StandIn ? Glyph{} : Find(StandIn);
    return _glyphs[character] = standIn;
}

} // namespace Tolva::Platform
