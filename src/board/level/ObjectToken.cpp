/*
 * Splits a token at its dots, takes category and kind from the first piece and hands the remaining
 * pieces to the parameter parser, if there are any.
 */
#include "board/level/ObjectToken.h"

#include "board/level/LevelText.h"

namespace Tolva {

ObjectToken ObjectToken::Parse(std::string_view text) {
    const auto pieces = LevelText::Split(text, '.');
    if (pieces[0].size() < 2) LevelText::Refuse(text, "lacks a category and a kind letter");

    ObjectToken token;
    token.category = pieces[0][0];
    token.kind = pieces[0][1];
    if (pieces.size() > 1) {
        token.param = GameBoardObjectParameter{};
        token.param->ParseData(std::span(pieces).subspan(1));
    }
    return token;
}

} // namespace Tolva
