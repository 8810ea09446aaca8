#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Tolva::Page {

enum class ePageTransitionErrorCode { Success = 0, Failure = 1 };

/// The description of one page transition.
struct LoadingInfo {
    std::string PageName{};
    std::string SceneName{};   ///< Empty stays in the current scene.
    float FadeInDuration = 0;  ///< Of the loading widget, in seconds.
    float FadeOutDuration = 0; ///< Of the loading widget, in seconds.
    bool IsAsync = false;      ///< The loading widget is not shown at the start.
    bool IsShowLoadingWidget = false;
    /// Not called for a transition that another one interrupts.
    Callback<ePageTransitionErrorCode> OnActionCompleted{};

    std::string ToString() const;
};

/// A ready-made transition.
struct PageTransition {
    LoadingInfo Info;
};

} // namespace Tolva::Page

namespace Tolva {
using Page::ePageTransitionErrorCode;
using Page::LoadingInfo;
using Page::PageTransition;
} // namespace Tolva
