#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/core/Json.h"
#include "platform/core/Maths.h"
#include "platform/core/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Platform {

/// One value of a content file, which knows where it stands. A value of the wrong form throws a
/// `ContentError` that names the file and the place.
class Fields {
public:
    /// What all the values of one component, or of one clip file, have in common.
    struct Source {
        std::string_view place;
        SceneObject* object = nullptr;                 ///< where paths start
        std::shared_ptr<const void>* shared = nullptr; ///< the slot behind `Shared`
        std::set<const Json*>* visited = nullptr;      ///< when set, collects the values that were read
    };

    Fields(const Json& value, const Source& source, std::string_view key = {})
        : _value(&value), _source(&source), _key(key) {}

    /// Reads the member `key` into `target`, which keeps its value when there is no such member. Takes
    /// bool, int, float, std::string, Vec2 and Vec3 (a list, or one number for all), Color ("#rrggbb[aa]"),
    /// Ref of SceneObject or of a component (a path from the component's object), std::shared_ptr of an
    /// asset (a path below the kind's `Folder`), and std::optional and std::vector of these.
    template <class T>
    bool Read(std::string_view key, T& target) const {
        const std::optional<Fields> member = Member(key);
        if (member) member->Into(target);
        return member.has_value();
    }

    /// Reads an enumeration by the names given.
    template <class Enum>
    void Read(std::string_view key, Enum& target,
              std::initializer_list<std::pair<std::string_view, Enum>> names) const {
        const std::optional<Fields> member = Member(key);
        if (!member) return;
        const auto name = member->As<std::string>();
        for (const auto& [candidate, value] : names) {
            if (candidate != name) continue;
            target = value;
            return;
        }
        member->Refuse("unknown value \"" + name + "\"");
    }

    template <class T>
    T As() const {
        T value{};
        Into(value);
        return value;
    }

    std::optional<Fields> Member(std::string_view key) const;
    /// The members of an object in file order; each knows its `Key`.
    std::vector<Fields> Members() const;
    std::vector<Fields> Elements() const;
    std::string_view Key() const { return _key; }
    bool IsList() const;
    bool IsText() const;

    /// Runs `parse` for the first instance of the template only; all instances share its result.
    template <class T, class Parse>
    std::shared_ptr<const T> Shared(Parse parse) const {
        std::shared_ptr<const void>& slot = *_source->shared;
        if (!slot) slot = std::make_shared<const T>(parse());
        return std::static_pointer_cast<const T>(slot);
    }

    [[noreturn]] void Refuse(const std::string& reason) const;
    /// Refuses the first member, at any depth, that nobody read: it is most likely misspelt.
    void RefuseUnread() const;

private:
    void Into(bool& target) const;
    void Into(int& target) const;
    void Into(float& target) const;
    void Into(std::string& target) const;
    void Into(Vec2& target) const;
    void Into(Vec3& target) const;
    void Into(Color& target) const;
    void Into(Layer& target) const;
    void Into(Ref<SceneObject>& target) const;

    template <std::derived_from<Component> T>
    void Into(Ref<T>& target) const {
        target = As<Ref<SceneObject>>()->GetComponent<T>();
        if (!target) RefuseComponent(typeid(T));
    }
    template <std::derived_from<Asset> T>
    void Into(std::shared_ptr<T>& target) const {
        const std::string path = std::string(T::Folder) + "/" + As<std::string>();
        target = TheAssets().Load<std::remove_const_t<T>>(path);
        if (!target) ReportMissing(path);
    }
    template <class T>
    void Into(std::optional<T>& target) const {
        target = As<T>();
    }
    template <class T>
    void Into(std::vector<T>& target) const {
        target.clear();
        for (const Fields& element : Elements()) target.push_back(element.As<T>());
    }

    Fields Visit(const Json& value, std::string_view key) const;
    std::string Describe(const std::string& reason) const;
    [[noreturn]] void RefuseComponent(const std::type_info& type) const;
    /// A missing picture or sound is an error, but the game can go on without it.
    void ReportMissing(const std::string& path) const;

    const Json* _value;
    const Source* _source;
    std::string_view _key;
};

} // namespace Tolva::Platform
