/*
 * Fills two registries that let data refer to code by name: one for components, one for pages.
 * Both calls act on shared objects, so the runtime must already be current when this runs.
 */
#include "app/GameTypes.h"

#include "engine/Components.h"
#include "framework/Components.h"
#include "framework/page/PageRegistry.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Template.h"
#include "presentation/Components.h"
#include "presentation/hud/IngamePage.h"
#include "services/Components.h"
#include "ui/Components.h"
#include "ui/lobby/LobbyPage.h"
#include "ui/startup/SplashPage.h"
#include "ui/startup/TitlePage.h"

namespace Tolva {

void RegisterGameTypes() {
    auto& components = Platform::Runtime::Get<Platform::ComponentRegistry>();
    RegisterFrameworkComponents(components);
    RegisterEngineComponents(components);
    RegisterPresentationComponents(components);
    RegisterUIComponents(components);
    RegisterServicesComponents(components);

    auto& pages = Page::PageRegistry::Instance();
    // The string is the key for the page and is independent of the class name, so renaming a class
    // does not change it.
    pages.Add<SplashPage>("SplashPage");
    pages.Add<TitlePage>("TitlePage");
    pages.Add<LobbyPage>("LobbyPage");
    pages.Add<IngamePage>("IngamePage");
}

} // namespace Tolva
