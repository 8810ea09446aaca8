#include "framework/widget/WidgetBase.h"

#include "framework/Global.h"
#include "framework/page/PageManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/Fade.h"
#include "framework/util/TypeAsist.h"
#include "framework/widget/WidgetManager.h"
#include "platform/core/Format.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Tolva::Widget {

using Platform::Canvas;
using Platform::CanvasGroup;

void ReadSfxType(const Fields& fields, std::string_view key, eUIModuleSfxType& target) {
    using enum eUIModuleSfxType;
    fields.Read(key, target,
                {{"NONE", NONE},
                 {"COMMON_BUTTON_CLICK", COMMON_BUTTON_CLICK},
                 {"COMMON_POPUP_CLOSE", COMMON_POPUP_CLOSE},
                 {"COMMON_POPUP_OPEN", COMMON_POPUP_OPEN}});
}

void WidgetBase::Load(const Fields& fields) {
    fields.Read("_isVolatileObject", _isVolatileObject);
    fields.Read("_isSetCanvasLayer", _isSetCanvasLayer);
    fields.Read("_isPopupType", _isPopupType);
    fields.Read("_isSystemPopup", _isSystemPopup);
    if (_isSystemPopup) _isPopupType = true;
    ReadSfxType(fields, "SfxPopupOpen", SfxPopupOpen);
    ReadSfxType(fields, "SfxPopupClose", SfxPopupClose);
}

void WidgetBase::OnCreate() {
    const std::string className = Platform::FullTypeName(typeid(*this));
    _widgetName = WidgetRepositories::UIPathToName(className);
    _canvas = Object().GetComponentInChildren<Canvas>(Platform::Inactive::Include);
    OnEnter();
}

void WidgetBase::OnDestroy() {
    OnLeave();
}

bool WidgetBase::IsSceneObjectActive() const {
    return Object().IsActiveSelf();
}

int WidgetBase::SortingOrder() const {
    return _canvas ? _canvas->sortingOrder : 0;
}

void WidgetBase::InitializeWidget(std::string name) {
    _uniqueName = std::move(name);
    // Off phones no render size is chosen, and a canvas keeps spanning the reference view.
    if (Platform::TheDevice().IsPhone()) {
        const Vec2 reference{Global::HighMaxResolutionWidth, Global::HighMaxResolutionHeight};
        for (Canvas* canvas : Object().GetComponentsInChildren<Canvas>(Platform::Inactive::Include)) {
            canvas->ScaleWithScreen(reference, Global::Instance().ScreenMatchMode);
        }
    }
    if (!_isPopupType) return;
    if (!_canvasGroup) _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    if (_isActive) return;
    SetAlpha(0);
    Object().SetActive(false);
}

void WidgetBase::SetCamera(Platform::Camera* camera, int layer) {
    if (!_isSetCanvasLayer || !_canvas) return;
    if (camera) _canvas->camera = camera;
    _canvas->sortingOrder = layer;
}

void WidgetBase::Show(float activeTime, bool flowCommand) {
    _fadeRoutine.Stop();
    _isActive = true;
    SetTakesInput(true);
    BringToFront();
    Object().SetActive(true);
    ShowWidget();
    if (!_isActive) return; // It has closed itself again.

    if (!_isPopupType && !flowCommand) Global::WidgetMgr().AddFlow(*this, activeTime);
    if (activeTime > 0) {
        if (!_canvasGroup) _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
        SetAlpha(0);
        _fadeRoutine = StartRoutine(FadeIn(activeTime));
    } else {
        SetAlpha(1);
    }
}

void WidgetBase::Hide(float deactiveTime) {
    _fadeRoutine.Stop();
    _isActive = false;
    SetTakesInput(false);
    if (deactiveTime > 0 && IsSceneObjectActive()) {
        SetAlpha(1);
        _fadeRoutine = StartRoutine(FadeOut(deactiveTime));
    } else {
        SetAlpha(0);
        Object().SetActive(false);
    }
    HideWidget();
}

void WidgetBase::BackFlow() {
    Global::WidgetMgr().BackFlow();
}

void WidgetBase::ShowWidget() {
    if (_isActive) PlayPopupSound(SfxPopupOpen);
}

void WidgetBase::HideWidget() {
    PlayPopupSound(SfxPopupClose);
}

void WidgetBase::FinalizeWidget() {
    SetAlpha(1);
    Object().SetActive(false);
}

void WidgetBase::SetTakesInput(bool takesInput) {
    if (!_canvasGroup) return;
    _canvasGroup->blocksTouches = takesInput;
    _canvasGroup->interactable = takesInput;
}

void WidgetBase::SetAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->alpha = alpha;
}

void WidgetBase::BringToFront() {
    if (!_isPopupType || _isSystemPopup) return;
    if (PageBase* page = Global::PageMgr().CurrentPage()) SetCamera(nullptr, ++page->WidgetLayer);
}

void WidgetBase::PlayPopupSound(eUIModuleSfxType sound) const {
    if (!_isPopupType || _isSystemPopup || sound == eUIModuleSfxType::NONE) return;
    Global::SoundMgr().PlayUISFX(TypeAsist::ToName(sound));
}

Routine WidgetBase::FadeIn(float duration) {
    co_yield Fade(duration, false, [this](float alpha) { SetAlpha(alpha); });
    // A screen uses its group only to fade in.
    if (!_isPopupType) _canvasGroup = nullptr;
}

Routine WidgetBase::FadeOut(float duration) {
    co_yield Fade(duration, true, [this](float alpha) { SetAlpha(alpha); });
    Object().SetActive(false);
    if (!_isVolatileObject) co_return;
    Global::WidgetMgr().RemoveWidget(this);
    Object().Destroy();
}

} // namespace Tolva::Widget
