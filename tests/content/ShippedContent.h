#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "support/IdleGame.h"

namespace Tolva::Testing {

/// The real managers with the content as it is built, and a view of its files.
class ShippedContent : public IdleGame {
protected:
    ShippedContent() { Boot(); }

    /// The files of one type at any depth below `folder`, as asset paths, in order.
    static Names AssetsIn(const std::string& folder, std::string_view extension = ".json") {
        const std::filesystem::path root = Platform::ProgramFolder() / "content";
        Names paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != extension) continue;
            paths.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
        std::ranges::sort(paths);
        return paths;
    }

    static bool IsShipped(const std::string& path) {
        return Platform::TheAssets().Locate(path + ".json").has_value();
    }
    static Json Document(const std::string& path) {
        return Json::parse(Platform::TheAssets().ReadText(path + ".json").value());
    }
};

} // namespace Tolva::Testing
