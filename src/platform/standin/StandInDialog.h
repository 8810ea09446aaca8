#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace Tolva::Platform {

class SceneObject;

/// A template of "Prefabs/StandIn" shown over the game, across scene loads, for as long as this object lives.
class StandInDialog : public Tracked {
public:
    /// Throws `ContentError` when the template, or later a part of it, is missing.
    explicit StandInDialog(const std::string& name);
    ~StandInDialog();
    StandInDialog(const StandInDialog&) = delete;
    StandInDialog& operator=(const StandInDialog&) = delete;

    SceneObject& Part(std::string_view path) const;
    void SetText(std::string_view path, std::string text) const;
    void OnClick(std::string_view path, std::function<void()> handler) const;

private:
    Ref<SceneObject> _root;
};

} // namespace Tolva::Platform
