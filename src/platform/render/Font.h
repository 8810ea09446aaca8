#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/Typeface.h"

namespace Tolva::Platform {

/// A list of typefaces; each character comes from the first that has it. No font file is opened before a
/// character needs it, so none is in a run that draws nothing.
class Font final : public Asset, public FontMetrics {
public:
    static constexpr std::string_view Folder = "Fonts";
    static constexpr std::string_view DefaultPath = "Fonts/Default";
    static std::shared_ptr<Font> Load(Assets& assets, const std::string& path);

    float Advance(char32_t character) const override;
    float Kerning(char32_t left, char32_t right) const override;
    GlyphBitmap Rasterise(char32_t character, int pixelsPerEm) const;

    /// Tells this font from those loaded before and after it.
    std::uint16_t Id() const { return _id; }

private:
    struct Face {
        std::filesystem::path file;
        bool tried = false;
        std::unique_ptr<Typeface> typeface;
    };
    struct Glyph {
        Typeface* typeface = nullptr;
        char32_t character = 0; ///< its substitute, or a stand-in when no face has the one asked for
        float advance = 0;
    };

    const Glyph& Find(char32_t character) const;

    std::uint16_t _id = 0;
    std::unordered_map<char32_t, char32_t> _substitutes;
    mutable std::vector<Face> _faces;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
    mutable std::unordered_map<std::uint64_t, float> _kerning;
};

} // namespace Tolva::Platform
