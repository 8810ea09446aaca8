#pragma once

#include <string>
#include <string_view>

#include "framework/bus/BroadcastHandler.h"
#include "framework/sound/SoundTypes.h"

namespace Tolva::Platform {
class Camera;
class Canvas;
class CanvasGroup;
} // namespace Tolva::Platform

namespace Tolva::Widget {

/// The views of the loading overlay.
enum class eLoadingType { SPLASH_TO_LOGIN = 0, LOGIN_TO_LOBBY = 1, MOVE_STAGE = 2, COMMON = 3 };

/// What a shown widget keeps for the player that leaving for the title would take away.
enum class eWidgetHold {
    NONE = 0,
    /// A level that a life has been paid for, or its results: the start popup waiting for its
    /// interstitial, the clear popup and what it leads to.
    LEVEL = 1,
    /// A button that grants what was earned or paid: the claim of a gift or of a purchase.
    GRANT = 2,
    /// A level's start popup, whose boosters are being chosen: nothing is paid yet, but the counts that it
    /// shows are those that the level will play with.
    LEVEL_START = 3,
};

/// Reads a template's choice of sound, given by its member name.
void ReadSfxType(const Fields& fields, std::string_view key, eUIModuleSfxType& target);

/// A screen or a popup, made from a template by the widget manager. It is on the message bus while its
/// object is active.
class WidgetBase : public BroadcastHandlerMono {
public:
    eUIModuleSfxType SfxPopupOpen = eUIModuleSfxType::COMMON_POPUP_OPEN;
    eUIModuleSfxType SfxPopupClose = eUIModuleSfxType::COMMON_POPUP_CLOSE;
    int WidgetID = 0;

    /// Activates the widget, a popup above all others, and fades it in over `activeTime` seconds.
    /// `flowCommand` marks a show that comes from the flow history and so is not recorded in it.
    void Show(float activeTime = 0, bool flowCommand = false);
    /// Stops input at once, and deactivates the widget after fading out for `deactiveTime` seconds.
    void Hide(float deactiveTime = 0);
    /// Steps the flow history back.
    static void BackFlow();

    /// Whether it was shown, not hidden, last. A widget that fades out is no longer active.
    bool IsActive() const { return _isActive; }
    bool IsSceneObjectActive() const;
    bool IsPopupType() const { return _isPopupType; }
    bool IsSystemPopup() const { return _isSystemPopup; }
    /// The class name without its namespace: the widget's key in the registries.
    const std::string& WidgetName() const { return _widgetName; }
    /// The path that it was last requested by.
    const std::string& UniqueName() const { return _uniqueName; }
    /// That of its canvas; 0 without one.
    int SortingOrder() const;
    /// Whether showing it is a step of the flow history.
    virtual bool IsFlow() const { return false; }
    /// What it keeps for the player now; asked of shown widgets only.
    virtual eWidgetHold Holds() const { return eWidgetHold::NONE; }
    eBroadcastHandlerType GetHandlerType() const final { return eBroadcastHandlerType::WIDGET; }

    // Called by the widget manager.
    /// Whenever the widget is placed. A popup that is not shown becomes inactive and transparent.
    void InitializeWidget(std::string name);
    /// Gives the canvas its sorting order, and the camera's place in the drawing order when there is one.
    void SetCamera(Platform::Camera* camera, int layer);
    /// Frame work, only while the widget is shown.
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnLateUpdate(float /*dt*/) {}
    virtual void OnFixedUpdate(float /*dt*/) {}
    /// The back key, when this is the topmost shown popup.
    virtual void OnAndroidBackKey() {}
    /// Before the widget is destroyed along with its page, or at the quit.
    virtual void FinalizeWidget();

protected:
    /// Reads the flags and the sounds. An override calls this too.
    void Load(const Fields& fields) override;
    /// Once, when the widget and all its parts have been made.
    virtual void OnEnter() {}
    /// At every show; plays a popup's opening sound.
    virtual void ShowWidget();
    /// At every hide; plays a popup's closing sound.
    virtual void HideWidget();
    /// When the widget is destroyed. At the end of the run the managers may be gone by then.
    virtual void OnLeave() {}

private:
    void OnCreate() final;
    void OnDestroy() final;

    void SetTakesInput(bool takesInput);
    void SetAlpha(float alpha);
    void BringToFront();
    void PlayPopupSound(eUIModuleSfxType sound) const;
    Routine FadeIn(float duration);
    Routine FadeOut(float duration);

    Ref<Platform::Canvas> _canvas;
    Ref<Platform::CanvasGroup> _canvasGroup;
    RoutineHandle _fadeRoutine;
    bool _isVolatileObject = false; ///< Destroyed at the end of a fade-out.
    bool _isSetCanvasLayer = true;
    bool _isPopupType = false;
    bool _isSystemPopup = false;
    bool _isActive = false;
    std::string _uniqueName;
    std::string _widgetName;
};

} // namespace Tolva::Widget

namespace Tolva {
using Widget::eLoadingType;
using Widget::eWidgetHold;
using Widget::WidgetBase;
} // namespace Tolva
