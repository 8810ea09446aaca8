#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Singleton.h"
#include "framework/page/PageBase.h"

namespace Tolva::Page {

/// The page types that a transition can name. The application fills it before the first scene loads.
class PageRegistry : public Singleton<PageRegistry> {
public:
    /// `name` is the bare class name, such as "LobbyPage".
    template <class T>
    void Add(std::string name) {
        _factories[std::move(name)] = []() -> std::unique_ptr<PageBase> { return std::make_unique<T>(); };
    }

    /// Null for an unknown name.
    std::unique_ptr<PageBase> Make(std::string_view name) const {
        const auto found = _factories.find(name);
        return found == _factories.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, std::unique_ptr<PageBase> (*)(), std::less<>> _factories;
};

} // namespace Tolva::Page
