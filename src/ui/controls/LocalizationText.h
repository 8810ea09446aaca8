#pragma once

#include <string>
#include <vector>

#include "data/localization/LocalizationType.h"
#include "framework/bus/BroadcastHandler.h"
#include "platform/core/Format.h"

namespace Tolva::Platform {
class Text;
}

namespace Tolva {

/// Keeps the text of its object at the translation of a language key. The language is fixed for the run,
/// so instead of joining the bus it resolves its key again whenever it is enabled.
class LocalizationText final : public BroadcastHandlerMono {
public:
    std::string TextKey;

    /// `args` fill the numbered placeholders of the key's text.
    void SetTextKey(std::string key, std::vector<Platform::FormatArg> args = {});
    /// Shows `msg` untranslated until the key is next resolved.
    void SetNormalText(const std::string& msg, bool isForceUpdate = false);
    void UpdateValue();

    /// Makes the text white and fully transparent.
    void HideAlpha();
    /// Durations are seconds.
    void DOFadeIn(float duration) { FadeTo(1, duration); }
    void DOFadeOut(float duration) { FadeTo(0, duration); }

    /// The font that a language needs; empty when the default one serves.
    static std::string GetTTFName(eLocalizationType language);

    eBroadcastHandlerType GetHandlerType() const override { return eBroadcastHandlerType::SYSTEM; }
    void OnSubscribe(const IBroadcast& message) override;
    void SubscribeHandler() override { UpdateValue(); }
    void UnSubscribeHandler() override {}

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override { UpdateValue(); }

private:
    Platform::Text& Label();
    void FadeTo(float alpha, float duration);

    Ref<Platform::Text> _text;
    std::vector<Platform::FormatArg> _args;
};

} // namespace Tolva
