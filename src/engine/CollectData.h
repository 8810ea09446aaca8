#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/Prelude.h"

namespace Tolva::Platform {
class Sprite;
}

namespace Tolva {

enum class E_Blocktype;

/// One goal of a level. Shared-owned: flights and icons may outlive the level's goal list.
class CollectData {
public:
    // The category letters of a goal text.
    static constexpr char Block = 'B';
    static constexpr char BlockLayered = 'L';
    static constexpr char Tile = 'T';
    static constexpr char TileLayered = 'Y';
    static constexpr char Mission = 'M';

    static constexpr int AnyColor = -1;

    /// Whether ParseData can read `text`. Changes nothing.
    static bool IsWellFormed(std::string_view text);
    /// Whether a well-formed goal text names a category and a kind of the letter tables.
    static bool NamesKnownKind(std::string_view text);

    /// Reads a well-formed goal text: "BA.C3:20" asks for twenty normal blocks of colour 3.
    /// A bring-down or jack-in-the-box goal also tells GameState how many pieces are to come.
    void ParseData(std::string_view text);

    char Category() const { return _charCategory; }
    bool IsBlock(E_Blocktype type) const;
    bool IsNormalBlock() const;

    /// Whether a piece of this category, kind and colour counts for the goal.
    bool CheckTarget(char category, int type, int color) const;
    bool CheckColor(int color) const;
    /// CheckTarget, and the shown count has reached 0.
    bool CheckTargetComplete(char category, int type, int color) const;

    /// The remaining count as the HUD shows it: it falls when a flight lands.
    int currentcount() const { return _intCurrentCount; }
    void SetCurrentcount(int count);
    /// Changes the remaining and the shown count alike.
    void AddToCounts(int amount);
    /// Makes `count` the target, the remaining and the shown count.
    void ResetCounts(int count);

    /// The name of the goal's icon; empty for an unknown kind.
    /// Rainbow and bring-down goals have one icon and count every colour from this call on.
    std::string GetIconPrefabString();
    /// The icon's sprite from the scene's IconBinder, looked up once; null when it has none.
    std::shared_ptr<Platform::Sprite> GetTargetIcon();

    int targetcolor = AnyColor;
    int targetcount = 0;
    /// The remaining count as the rules see it: it falls when a flight starts, and below 0.
    int currentRealCount = 0;
    /// Raised with the new shown count.
    Signal<int> VALUE_CHANGED;
    /// The goal's icon in the HUD, where flights land.
    Ref<SceneObject> targetUI;
    std::shared_ptr<Platform::Sprite> spriteIcon;

private:
    char _charCategory = 0;
    int _intTypeEnum = 0;
    int _intCurrentCount = 0;
};

} // namespace Tolva
