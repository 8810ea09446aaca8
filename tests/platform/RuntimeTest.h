#pragma once

#include <gtest/gtest.h>

#include "common/ErrorWatch.h"
#include "common/TempFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace Tolva::Platform {

/// A runtime without the game, whose content is a folder of the test's own over the shipped one.
class RuntimeTest : public testing::Test, public Tracked {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame();
    }

    /// An instance of the template with that text.
    SceneObject& Make(std::string_view json) {
        const std::string name = "Test" + std::to_string(++_templates);
        content.Write(name + ".json", json);
        return TheAssets().Load<Template>(name)->Instantiate();
    }

    TempFolder content;
    std::vector<std::string> calls; ///< outlives the runtime, whose end may still write to it
    Runtime runtime{{.contentFolders = {content.Path(), ProgramFolder() / "content"}}};

private:
    int _templates = 0;
};

using Calls = std::vector<std::string>;

} // namespace Tolva::Platform
