#include "platform/storage/Base64.h"

#include <cstdint>

namespace Tolva::Platform {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Padding = '=';
constexpr int MaxPadding = 2;
constexpr size_t GroupLength = 4;
constexpr int DigitBits = 6;
constexpr int ByteBits = 8;
constexpr std::uint32_t DigitMask = 0x3f;
constexpr std::uint32_t ByteMask = 0xff;

} // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = (bits << ByteBits) | static_cast<unsigned char>(byte);
        bitCount += ByteBits;
        while (bitCount >= DigitBits) {
            bitCount -= DigitBits;
            text += Alphabet[(bits >> bitCount) & DigitMask];
        }
    }
    if (bitCount > 0) text += Alphabet[(bits << (DigitBits - bitCount)) & DigitMask];
    while (text.size() % GroupLength != 0) text += Padding;
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % GroupLength != 0) return std::nullopt;
    for (int count = 0; count < MaxPadding && text.ends_with(Padding); ++count) text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const size_t digit = Alphabet.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = (bits << DigitBits) | static_cast<std::uint32_t>(digit);
        bitCount += DigitBits;
        if (bitCount >= ByteBits) {
            bitCount -= ByteBits;
            bytes += static_cast<char>((bits >> bitCount) & ByteMask);
        }
    }
    return bytes;
}

} // namespace Tolva::Platform
