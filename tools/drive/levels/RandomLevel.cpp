/*
 * Builds a random level in layers on a grid of cells and then writes those cells out as the text
 * of a LevelSketch. The shape is cut first, then each cell gets its fall direction, and only then
 * are plate, belt, pieces, floors and generators added, since each later step reads what earlier
 * ones left in the cells. Steps also collect goals, and system, mission and preset texts, in
 * members that are joined at the end. All chance comes from one seeded generator, so adding,
 * dropping or moving a draw changes the level that a seed gives.
 */
#include "drive/levels/RandomLevel.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "board/DropDirection.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace Tolva::Drive {
namespace {

using Platform::Format;

constexpr int Grid = 9;
constexpr int SmallestSide = 5;
constexpr int MostGoals = 4;

/// Something that can be strewn over the board, and the goal that asks for it.
struct Ingredient {
    const char* name;
    const char* goal;
    // Upper limit of the health that WithHealth draws; the lower one is 1.
    int mostHealth;
};

constexpr Ingredient Blocks[] = {
    {"V", "BD", 1},      {"H", "BC", 1},      {"B", "BE", 1},     {"P", "BB", 1},
    {"R", "BH", 1},      {"box", "BG", 3},    {"wood", "BI", 5},  {"shield", "BJ", 1},
    {"bubble", "BK", 1}, {"gamcho", "BN", 2}, {"truck", "BL", 1}, {"drop", "BF", 1},
};
constexpr Ingredient Covers[] = {{"ice", "LC", 3}, {"rope", "LA", 3}, {"slime", "LB", 1}};
constexpr const char* Generated[] = {"BJ", "BE", "BD", "BC", "BB", "BH", "BG", "BK", "BF", "LC.L1", "BA.C2"};
constexpr const char* Presets[] = {"TA:BA.C1", "TA:BA.C2", "TA:BE", "TA:BB", "TA:BJ", "TA:BF", "TA", "O"};

struct Cell {
    bool isUsed = true;
    bool isPipe = false;
    /// Taken by a plate or a belt, which may not cross.
    bool isReserved = false;
    bool isExit = false;
    bool isGenerator = false;
    DropDirection direction = DropDirection::S;
    // "?" also marks a cell that no plate or piece has taken yet; StrewPieces relies on it.
    std::string block = "?";
    std::string cover;
    std::string floor;

    bool IsFloor() const { return isUsed && !isPipe; }
};

// Empty items leave no trace, not even a separator, so callers can pass optional parts unchecked.
void Append(std::string& list, std::string_view separator, const std::string& item) {
    if (item.empty()) return;
    if (!list.empty()) list += separator;
    list += item;
}

// Mix adds to the cells and texts of the object, so each level needs a fresh mixer.
class LevelMixer {
public:
    explicit LevelMixer(std::uint64_t seed)
        : _random(seed), _width(Between(SmallestSide, Grid)), _height(Between(SmallestSide, Grid)) {}

    LevelSketch Mix() {
        CutShape();
        SetGravity();
        if (Chance(25)) AddPlate();
        if (Chance(35)) AddBelt();
        StrewPieces();
        LayFloors();
        AddGenerators();

        const int colors = Between(3, 5);
        _goals.insert(Format("BA.C{0}:{1}", Between(1, colors), 10 * Between(2, 9)));
        // The initializers run in the order written: the picture is drawn from the finished cells,
        // then goals and moves take their random draws.
        LevelSketch level{.board = Picture(), .goals = PickGoals(), .moves = Between(8, 20)};
        // Colours past the drawn count get weight 0: with 4 colours the text is
        // "10,10,10,10,0,0,2,0". The colour goal above stays within the same count.
        level.drops = Format("10,10,10,{0},{1},0,2,0", colors > 3 ? 10 : 0, colors > 4 ? 10 : 0);
        if (!_belt.empty()) Append(level.systems, "^", "B=" + _belt);
        if (!_generators.empty()) Append(level.systems, "^", "G=" + _generators);
        level.missions = _missions;
        level.presets = _presets;
        return level;
    }

private:
    // Both ends are included, hence the + 1 for Range. Pick depends on this to stay within its
    // array.
    int Between(int least, int most) { return _random.Range(least, most + 1); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // The result refers into `choices`. An array made from a braced list lives only until the end
    // of the statement, so such a result must be copied at once.
    template <class T, size_t Count>
    const T& Pick(const T (&choices)[Count]) {
        return choices[Between(0, Count - 1)];
    }

    bool IsInside(Vec2Int at) const { return at.x >= 0 && at.x < _width && at.y >= 0 && at.y < _height; }
    // At does not check bounds, so the test for being inside has to come first.
    bool IsUsed(Vec2Int at) { return IsInside(at) && At(at).isUsed; }
    Cell& At(Vec2Int at) { return _cells[at.x][at.y]; }
    Vec2Int Anywhere() { return {Between(0, _width - 1), Between(0, _height - 1)}; }
    /// A position as the system and mission texts write it.
    static std::string Written(Vec2Int at) { return Format("{0}.{1}", at.x, Grid - 1 - at.y); }

    // Top row first, left to right. Picture needs this order to end its lines in the right place.
    std::vector<Vec2Int> Positions() const {
        std::vector<Vec2Int> positions;
        for (int row = _height - 1; row >= 0; --row) {
            for (int col = 0; col < _width; ++col) {
                positions.push_back({col, row});
            }
        }
        return positions;
    }

    void CutShape() {
        // Draws of 0 or less cut nothing, so a third of the levels have no holes. A cell may be
        // hit twice, which makes the number an upper limit.
        for (int holes = Between(-2, 6); holes > 0; --holes) {
            At(Anywhere()).isUsed = false;
        }
        for (int pipes = Between(-3, 4); pipes > 0; --pipes) {
            At(Anywhere()).isPipe = true;
        }
    }

    /// One direction for all, or two halves that each fall along or away from their border, so that
    /// no route runs in a circle.
    void SetGravity() {
        using enum DropDirection;
        const auto first = Chance(50) ? S : static_cast<DropDirection>(Between(0, 3));
        // W is not among the choices: with E on the left, the two columns at the border would feed
        // each other. W on the right occurs only when the left half falls W too.
        const DropDirection rightHalf = Chance(25) ? Pick({S, E, N}) : first;
        for (const Vec2Int at : Positions()) {
            At(at).direction = at.x < _width / 2 ? first : rightHalf;
        }
        for (const Vec2Int at : Positions()) {
            Cell& cell = At(at);
            const Vec2Int upstream = at - StepOf(cell.direction);
            // Cells behind a hole or a pipe mouth may be left to fill diagonally, or not at all.
            if (!IsInside(upstream)) cell.isPipe = false;
            // A cell whose upstream neighbour is off the board refills in 95 of 100 cases, one
            // behind a hole in 30. A pipe counts as used, so no generator sits right after one.
            cell.isGenerator = cell.IsFloor() && !IsUsed(upstream) && Chance(IsInside(upstream) ? 30 : 95);
            cell.isExit = cell.IsFloor() && !IsUsed(at + StepOf(cell.direction));
        }
    }

    /// Reserves the cells if they are all free floor.
    bool Reserve(const std::vector<Vec2Int>& area) {
        const auto isFree = [this](Vec2Int at) {
            return IsInside(at) && At(at).IsFloor() && !At(at).isReserved;
        };
        // All cells are tested before the first is marked. A belt such as "RDLU" ends where it
        // began and so lists its start twice; marking during the test would reject it.
        if (!std::ranges::all_of(area, isFree)) return false;
        for (const Vec2Int at : area) {
            At(at).isReserved = true;
        }
        return true;
    }

    void AddPlate() {
        const Vec2Int anchor = Anywhere();
        // The anchor is the top left cell of a two by two square. The other three get "." so that
        // StrewPieces leaves them alone.
        const std::vector area{anchor, anchor + Vec2Int{1, 0}, anchor + Vec2Int{0, -1},
                               anchor + Vec2Int{1, -1}};
        if (!Reserve(area)) return;
        for (const Vec2Int at : area) {
            At(at).block = at == anchor ? "plate" : ".";
        }
        _goals.insert("BM:7");
    }

    void AddBelt() {
        const std::string letters = Pick({"RRR", "UUU", "LLDD", "RDLU", "RRDDLLUU", "DDDR"});
        const Vec2Int start = Anywhere();
        std::vector path{start};
        for (const char letter : letters) {
            // The place of a letter in "DRUL" is the number of its direction, so this text must
            // keep the order of DropDirection: "R" is found at 1, which is E.
            const auto direction = static_cast<DropDirection>(std::string_view("DRUL").find(letter));
            path.push_back(path.back() + StepOf(direction));
        }
        // A belt that does not fit is dropped, and Mix then writes no "B=" part. From column 2,
        // row 3 the loop "RDLU" gives "2.5:RDLU".
        if (Reserve(path)) _belt = Written(start) + ":" + letters;
    }

    std::string WithHealth(const Ingredient& ingredient) {
        return Format("{0}.L{1}", ingredient.name, Between(1, ingredient.mostHealth));
    }

    void StrewPieces() {
        for (int kinds = Between(1, 5); kinds > 0; --kinds) {
            const Ingredient& kind = Pick(Blocks);
            for (int count = Between(1, 5); count > 0; --count) {
                Cell& cell = At(Anywhere());
                // Keeps plates and earlier pieces. The try is used up, so fewer pieces than
                // `count` may appear.
                if (cell.block != "?") continue;
                cell.block = WithHealth(kind);
                // The health is already in the text, which is why only its start is compared:
                // "truck.L1" becomes "truck.L1.S2".
                if (cell.block.starts_with("truck")) cell.block += Format(".S{0}", Between(0, 3));
                if (cell.block.starts_with("gamcho")) cell.block += Format(".C{0}", Between(1, 2));
            }
            _goals.insert(Format("{0}:3", kind.goal));
        }
        for (int kinds = Between(0, 2); kinds > 0; --kinds) {
            const Ingredient& kind = Pick(Covers);
            for (int count = Between(1, 7); count > 0; --count) {
                // A later cover replaces an earlier one, along with its health.
                At(Anywhere()).cover = WithHealth(kind);
            }
            _goals.insert(Format("{0}:2", kind.goal));
        }
    }

    void LayFloors() {
        if (Chance(30)) {
            for (int count = Between(2, 8); count > 0; --count) {
                At(Anywhere()).floor = "carpet";
            }
            _goals.insert("YB:1");
        }
        if (Chance(30)) {
            const Vec2Int size = Pick({Vec2Int{1, 1}, Vec2Int{2, 1}, Vec2Int{1, 2}, Vec2Int{2, 2}});
            // The pivot is the top left cell of the bar, and the ranges keep the bar on the board:
            // a 2 by 2 bar on a 5 by 5 board gets columns 0 to 3 and rows 1 to 4.
            const Vec2Int pivot{Between(0, _width - size.x), Between(size.y - 1, _height - 1)};
            for (const Vec2Int at : Positions()) {
                const Vec2Int inBar{at.x - pivot.x, pivot.y - at.y};
                const bool isOverBar = inBar.x >= 0 && inBar.x < size.x && inBar.y >= 0 && inBar.y < size.y;
                // Every cell over the bar gets grass, others by chance. Grass replaces carpet laid
                // above.
                if (isOverBar || Chance(15)) At(at).floor = Format("grass.L{0}", Between(1, 2));
            }
            _missions = Format("C={0}:{1}:{2}", Written(pivot), size.x, size.y);
            _goals.insert("MA:1");
        }
    }

    void AddGenerators() {
        for (const Vec2Int at : Positions()) {
            if (!At(at).isGenerator) continue;
            if (Chance(12)) {
                const char* const kind = Pick(Generated);
                Append(_generators, "-", Format("{0}:{1},4,{2}", Written(at), kind, Between(10, 50)));
            }
            if (Chance(8)) {
                std::string queue;
                for (int count = Between(1, 4); count > 0; --count) {
                    Append(queue, "-", Pick(Presets));
                }
                // A queue is keyed by column alone, as in "3:TA-O".
                Append(_presets, ",", Format("{0}:{1}", at.x, queue));
            }
        }
    }

    std::string PickGoals() {
        std::vector<std::string> goals(_goals.begin(), _goals.end());
        const int count = Between(1, MostGoals);
        // Mix has added a colour goal by now, so at least one goal remains. The set hands them
        // over sorted, which keeps the choice the same for a seed.
        while (std::ssize(goals) > count) {
            goals.erase(goals.begin() + Between(0, static_cast<int>(goals.size()) - 1));
        }
        std::string text;
        for (const std::string& goal : goals) {
            Append(text, "-", goal);
        }
        return text;
    }

    static std::string Draw(const Cell& cell) {
        if (!cell.isUsed) return "#";
        // Indexed by the value of DropDirection. S is empty, so Append writes nothing for it.
        constexpr std::array Directions{"", "E", "N", "W"};
        std::string text = cell.isPipe ? "pipe" : cell.block;
        Append(text, "+", Directions.at(static_cast<size_t>(cell.direction)));
        // Whatever was strewn on a pipe is left out here, as it is for a hole above.
        if (cell.isPipe) return text;

        Append(text, "+", cell.cover);
        Append(text, "+", cell.floor);
        Append(text, "+", cell.isGenerator ? "gen" : "");
        Append(text, "+", cell.isExit ? "exit" : "");
        return text;
    }

    std::string Picture() {
        std::string picture;
        for (const Vec2Int at : Positions()) {
            picture += Draw(At(at)) + (at.x == _width - 1 ? '\n' : ' ');
        }
        return picture;
    }

    // Must stay declared before the width and height, whose initializers already draw from it.
    Platform::Random _random;
    int _width;
    int _height;
    // Column first, then row. Only the first _width by _height cells are used.
    std::array<std::array<Cell, Grid>, Grid> _cells;
    // A set, so a kind strewn twice asks for its goal once.
    std::set<std::string> _goals;
    std::string _belt;
    std::string _generators;
    std::string _missions;
    std::string _presets;
};

} // namespace

LevelSketch MakeRandomLevel(std::uint64_t seed) {
    return LevelMixer(seed).Mix();
}

} // namespace Tolva::Drive
