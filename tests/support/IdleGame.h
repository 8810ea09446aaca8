#pragma once

#include <string>
#include <vector>

#include "framework/Global.h"
#include "framework/page/PageRegistry.h"
#include "platform/scene/Template.h"
#include "support/GameTest.h"

namespace Tolva::Testing {

using Names = std::vector<std::string>;

/// The real root and managers on a first page that does nothing: no login, no screens.
class IdleGame : public GameTest {
protected:
    struct IdlePage : PageBase {};

    /// Launches, or restarts, and runs until that page has been entered.
    void Boot() {
        Launch();
        Page::PageRegistry::Instance().Add<IdlePage>("SplashPage");
        Frames(5);
        TakeSounds(); // the title music
    }
    void Frames(int count) { game->Frames(count); }

    /// Lets the test's templates name a component type.
    template <class T>
    static void RegisterComponent(std::string name) {
        Platform::Runtime::Get<Platform::ComponentRegistry>().Add<T>(std::move(name));
    }

    /// The clips started since the last call.
    Names TakeSounds() {
        Names names;
        for (const Json& event : TakeEvents("sound")) names.push_back(event["name"]);
        return names;
    }
};

} // namespace Tolva::Testing
