/*
 * Registers framework types under the strings by which templates name them. A template finds its
 * type through the string, so renaming a class leaves templates working as long as its string here
 * stays the same.
 */
#include "framework/Components.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/GameDataManager.h"
#include "data/user/UserManager.h"
#include "framework/GameManager.h"
#include "framework/Global.h"
#include "framework/anim/Overlay.h"
#include "framework/bus/BroadcastManager.h"
#include "framework/page/PageManager.h"
#include "framework/pool/IngameObjectPoolManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/MainMixer.h"
#include "framework/sound/SoundManager.h"
#include "framework/widget/WidgetManager.h"
#include "platform/scene/Template.h"

namespace Tolva {

void RegisterFrameworkComponents(Platform::ComponentRegistry& registry) {
    registry.Add<Global>("Global");
    registry.Add<IngameObjectPoolManager>("IngameObjectPoolManager");
    registry.Add<MainMixer>("MainMixer");
    // The string leaves out the namespace: `Game::VFX::OverlayDisplay` is known as plain
    // `OverlayDisplay`.
    registry.Add<Game::VFX::OverlayDisplay>("OverlayDisplay");
    registry.Add<Game::VFX::OverlayPlayer>("OverlayPlayer");

    // For the managers, the settings types are registered and not the managers themselves:
    // `GameManagerSetting` is the type parameter of `GameManager`'s base class, and that is what a
    // template can name.
    registry.Add<Manager::BroadcastManagerSetting>("BroadcastManagerSetting");
    registry.Add<Manager::GameDataManagerSetting>("GameDataManagerSetting");
    registry.Add<Manager::GameManagerSetting>("GameManagerSetting");
    registry.Add<Manager::LocalizationManagerSetting>("LocalizationManagerSetting");
    registry.Add<Manager::PageManagerSetting>("PageManagerSetting");
    registry.Add<Manager::ResourceManagerSetting>("ResourceManagerSetting");
    registry.Add<Manager::SoundManagerSetting>("SoundManagerSetting");
    registry.Add<Manager::UserManagerSetting>("UserManagerSetting");
    registry.Add<Manager::WidgetManagerSetting>("WidgetManagerSetting");
}

} // namespace Tolva
