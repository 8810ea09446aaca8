#include "presentation/EffectPools.h"

#include <array>
#include <string_view>

#include "framework/pool/IngameObjectPoolManager.h"

namespace Tolva {

namespace {

struct Pool {
    std::string_view name;
    /// More than one where a single frame asks for many.
    int size = 1;
};

// The skins that goal pieces share with the board are pooled by the board's construction.
constexpr auto Pools = std::to_array<Pool>({
    {"WILDTARGETLASER", 12},
    {"WILDTARGETFRONT", 12},
    {"WILDTARGETBACK", 12},
    {"WILDTARGETPOP", 12},
    {"SCISSOR_POP", 9},
    {"BOMBEFFECT", 4},
    {"LINEEFFECT", 4},
    {"BONUSBOMBEFFECT"},
    {"SPECIALBLOCKMERGE"},
    {"SPECIALBLOCKCOMBINE"},
    {"PLANESTARTPOP"},
    {"PLANEFINALPOP"},
    {"PLANETRAILCLOUD"},
    {"WILDORIGINPOP"},
    {"WILDWILDBG"},
    {"HIDDENTILEPOP"},
    {"GRASSPOPEFFECT"},
    {"ROPELAYEREDPOP"},
    {"JELLYPOP"},
    {"CUSIONPOP"},
    {"WOODBOX_CHAINPOP"},
    {"WOODBOX_WOODPOP"},
    {"ICEPOP"},
    {"SCISSORS"},
    {"SCISSOR_START"},
    {"ERASER"},
    {"SHUFFLE_ITEM"},
    {"GRAVITY"},
    {"HIDDEN"},
    {"TOAST_GOOD"},
    {"TOAST_GREAT"},
    {"TOAST_PERFECT"},
    {"TOAST_LEVELCLEAR"},
    {"TOAST_SHUFFLE"},
});

/// Frames over which the effects' pools are filled ahead, while the ingame page loads its popups.
constexpr std::size_t FillingFrames = 3;

void Fill(const Pool& pool) {
    IngameObjectPoolManager::Instance().InitGroup(
        pool.name, pool.size, IngameObjectPoolManager::DEFAULT_EXPANDUNIT, ePath::IngamePrefab);
}

Routine FillAcrossFrames() {
    IngameObjectPoolManager::Instance().Init();
    // The next frame is full with the making of the HUD.
    co_yield NextFrame{};
    for (std::size_t frame = 0; frame < FillingFrames; ++frame) {
        co_yield NextFrame{};
        for (std::size_t index = frame; index < Pools.size(); index += FillingFrames) Fill(Pools[index]);
    }
}

} // namespace

void PrepareEffectPools() {
    for (const Pool& pool : Pools) Fill(pool);
}

void PreparePoolsAhead() {
    IngameObjectPoolManager::Instance().StartRoutine(FillAcrossFrames());
}

} // namespace Tolva
