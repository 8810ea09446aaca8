/*
 * Translates between boards and short strings of letters, and gives the skill tests their common
 * actions. `FromLetters` turns letters into a sketch for the level, while `Letters` and `Carpet`
 * read the live board back through `Draw`. Both directions put the top row first, so a test can
 * compare them directly.
 */
#include "skills/SkillTest.h"

#include <functional>
#include <iterator>
#include <sstream>

#include "board/blocks/BlockBase.h"
#include "board/tiles/TileBase.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "framework/pool/IngameObjectPoolManager.h"

namespace Tolva::Testing {

namespace {

char LetterOf(const BoardCell& cell) {
    // In the order of E_Blocktype.
    constexpr std::string_view Alphabet = "??VHBbRP?xwS?????b";
    // An empty cell has no block to read, so it is answered first. Otherwise the number of the
    // type is the index: 2 gives V, 10 gives w, and one past the end throws.
    if (!cell.block) return '.';
    if (cell.block->type == E_Blocktype::NORMAL) return static_cast<char>('0' + cell.block->color);
    return Alphabet.at(static_cast<std::size_t>(cell.block->type));
}

std::string Draw(const BoardGame& game, const std::function<char(const BoardCell&)>& letterOf) {
    const GameState& state = GameState::Instance();
    std::string letters;
    // Row 0 is the bottom one, and both `maxrow` and `maxcol` are inclusive.
    for (int row = state.maxrow; row >= 0; --row) {
        for (int col = 0; col <= state.maxcol; ++col) {
            const BoardCell& cell = game.Cell({col, row});
            letters += cell.isUsing ? letterOf(cell) : '#';
        }
        if (row > 0) letters += ' ';
    }
    return letters;
}

} // namespace

std::string FromLetters(std::string_view letters) {
    std::string sketch;
    // Tidying first makes a run of blanks count as one row break: "w1  #V" becomes "wood 1 / # V
    // ".
    for (const char letter : Tidy(letters)) {
        switch (letter) {
            case ' ': sketch += '/'; break;
            case 'w': sketch += "wood"; break;
            case 'S': sketch += "shield"; break;
            case 'x': sketch += "box"; break;
            default: sketch += letter;
        }
        sketch += ' ';
    }
    return sketch;
}

std::string Tidy(std::string_view letters) {
    std::istringstream rows{std::string(letters)};
    std::string tidy;
    for (std::string row; rows >> row;) tidy += (tidy.empty() ? "" : " ") + row;
    return tidy;
}

void SkillTest::Do(const Action& action) {
    if (action.from == action.to) {
        game.DoubleTap(action.from);
    } else {
        game.Swipe(action.from, action.to);
    }
}

void SkillTest::RunSkills() {
    game.RunUntil([this] { return game.Engine().IsBoardStable(); });
}

std::string SkillTest::Letters() const {
    return Draw(game, LetterOf);
}

std::string SkillTest::Carpet() const {
    return Draw(game, [](const BoardCell& cell) { return cell.tile->IsCarpeted() ? 'c' : '.'; });
}

int SkillTest::Lent(std::string_view name) {
    // A pool without an entry reads as 0, since the lookup adds a zero for it, so the name must
    // match exactly.
    return IngameObjectPoolManager::Instance().LentItems()[std::string(name)];
}

} // namespace Tolva::Testing
