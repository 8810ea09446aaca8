#pragma once

namespace Tolva::Manager {

/// The folders that assets are loaded from.
enum class ePath {
    Prefab,
    Widget,
    Sprite,
    Texture,
    Audio,
    TextAsset,
    SRIngamePrefab,
    LevelDatas,
    IngamePrefab,
    Font,
    Max
};

/// The kinds of resource unit, each with a cache of its own. Nothing is ever stored under `Lobby`.
enum class eResourceType { Prefab, Widget, Sprite, Texture, Audio, TextAsset, Lobby, Font, Max };

} // namespace Tolva::Manager

namespace Tolva {
using Manager::ePath;
using Manager::eResourceType;
} // namespace Tolva
