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

} // namespace

void PrepareEffectPools() {
    IngameObjectPoolManager& pools = IngameObjectPoolManager::Instance();
    for (const Pool& pool : Pools) {
        pools.InitGroup(pool.name, pool.size, IngameObjectPoolManager::DEFAULT_EXPANDUNIT,
                        ePath::IngamePrefab);
    }
}

} // namespace Tolva
