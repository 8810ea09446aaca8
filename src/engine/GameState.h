#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace Tolva {

class BlockBase;
class BlockLayeredBase;
class Board;
class CollectData;
class GameLevelData;
class GoldBar;
class PowerUpSlotData;
class TileLayeredBase;
enum class E_BlockLayeredType;
enum class E_Blocktype;
enum class E_MissionType;
enum class E_TileLayeredType;
enum class eItemsType;

/// The state of the level being played. It is filled in the lobby, survives scene loads and is
/// never saved.
class GameState : public Singleton<GameState> {
public:
    // Level

    std::shared_ptr<GameLevelData> leveldata;
    /// The goals, in the order of the level file.
    std::vector<std::shared_ptr<CollectData>> collectTargets;
    /// The number written in the level file.
    int CurrentLevel = 0;
    /// The star-score thresholds of the level file.
    std::vector<std::string> scores;
    /// False while the board is being built, so that the first specials appear silently.
    bool IsLevelStarted = false;
    bool isFirstUserturnStarted = false;
    /// The running turn was started by an item; bubbles do not spread after it.
    bool IsItemTurn = false;

    // Moves. Each operation tells the HUD; `isTween` animates its counter.

    int CurrentMove = 0;
    /// The moves left when the goals were met; the finale does not spend these.
    int RemainMove = 0;

    void SetMoveHard(int moveCnt);
    void AddMove(int addMoveCnt, bool isTween);
    /// Spends one move, never going below 0.
    void UseMove(bool isTween);
    /// The jewels that clearing the level earns.
    int CalcGameClearJewel() const;

    // Combo and score

    int CurrentScore = 0;
    bool isCountingCombo = false;

    /// The matches of the running cascade.
    int CurrentCombo() const { return _intCurrentCombo; }
    /// Ignored unless `isCountingCombo` is set.
    void SetCurrentCombo(int combo);
    /// Zeroes the combo and stops counting.
    void ResetCombo();

    // Boosters

    /// Chosen in the level-start popup; each is cleared when the booster skill takes it.
    bool booster_1 = false;
    bool booster_2 = false;
    bool booster_3 = false;
    /// A booster won by an ad waits.
    bool booster_ads = false;
    bool boosterApplied = false;
    /// Special blocks that have found no place yet.
    std::vector<E_Blocktype> boosters;

    // The armed item

    eItemsType CurrentItem() const { return _enumSelectedItem; }
    /// Raises ITEM_SELECTED, or ITEM_CANCELED for NONE, also when the value does not change.
    void SetCurrentItem(eItemsType item);
    /// The item has accepted its target: raises ITEM_USED.
    void ItemUsed();
    /// The item's action is over: disarms it and raises ITEM_COMPLETED.
    void ItemExecuteComplete();
    /// Disarms the item without any event, when its level goes away.
    void ForgetItem();

    Signal<> ITEM_SELECTED;
    Signal<> ITEM_CANCELED;
    Signal<> ITEM_COMPLETED;
    Signal<> ITEM_USED;

    // Board

    /// The board of the running level; null between levels.
    Board* board = nullptr;
    /// The bounding box of the used cells.
    int maxrow = 0;
    int minrow = 0;
    int maxcol = 0;
    int mincol = 0;
    /// Holds the board's queues and all block motion while a plane combination winds up.
    bool IsBoardFreeze = false;

    bool isBringDownLevel = true;
    int bringdownCountOnBoard = 0;
    /// Most bring-down pieces on the board at once.
    int bringdownMax = 0;
    int bringdownProb = 0;
    /// Bring-down pieces still to be made.
    int bringdownRemain = 0;
    bool bringdownCollectedAtThisTurn = false;
    bool isJackInTheBoxLevel = false;
    int jackintheboxRemain = 0;

    // The rewarded continue: 1 and the level's number once it was taken in this play.

    int FailAttempCount = 0;
    int PrevLevel = 0;

    // Power-ups

    static constexpr size_t PowerupSlots = 4;
    std::shared_ptr<PowerUpSlotData> PowerupSlotData;
    std::array<bool, PowerupSlots> ListPowerupEnabled{};
    int totalPowerupCounts = 0;

    const std::string& Powerup() const { return _powerup; }
    /// Each "1" of the four characters enables the slot at its position.
    void SetPowerup(std::string flags);
    bool IsPowerupLocked() const { return totalPowerupCounts == 0; }
    /// A slot is attached and fully charged.
    bool IsPowerUpReady() const;
    /// A normal block of the attached slot's colour charges the slot.
    void CheckPowerUpBlock(const BlockBase& block) const;

    // Goals. A piece counts for every goal that matches it, at once or through a flight.

    /// The win test: no goal has anything left to collect.
    bool IsCleared() const;

    void CollectBlock(BlockBase& block);
    void CollectBlockLayered(BlockLayeredBase& blocklayered);
    void CollectTileLayered(TileLayeredBase& tilelayered);
    void CollectMission(GoldBar* goldbar);

    void IncreaseCollectBlockCount(E_Blocktype type, int color, int count);
    void DecreaseCollectTileLayeredCount(E_TileLayeredType type, int color, int count);
    /// These set the counts of goals whose size is taken from the board.
    void RefreshCollectBlockCount(E_Blocktype type, int color, int count);
    void RefreshCollectBlockLayeredCount(E_BlockLayeredType type, int color, int count);
    void RefreshCollectTileLayeredCount(E_TileLayeredType type, int color, int count);

    /// Whether the first matching goal shows nothing left; true when no goal matches.
    bool CheckCompleteBlock(const BlockBase& block) const;
    bool CheckCompleteBlockLayered(const BlockLayeredBase& blocklayered) const;
    bool CheckCompleteTileLayered(E_TileLayeredType type, int color) const;
    bool CheckCompleteCollectMission(E_MissionType type, int color) const;
    /// The shown count of the first matching goal; 0 when none matches.
    int GetCurrnetTileLayeredCount(E_TileLayeredType type, int color) const;
    int GetCurrnetCollectMissionCount(E_MissionType type, int color) const;

    // Colour draws

    /// A colour, 1 to 6, drawn by the level's drop weights.
    int PickColorFromDropTable() const;
    /// A random colour that an open goal asks for and that can drop; 0 when there is none.
    int PickColorFromDropTableCollectDataFirst() const;

private:
    void SetMoves(int moves, bool isTween);

    int _intCurrentCombo = 0;
    eItemsType _enumSelectedItem{};
    std::string _powerup = "0000";
};

} // namespace Tolva
