#include "content/ShippedContent.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/TypeAsist.h"
#include "platform/anim/Clip.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"

namespace Tolva::Testing {
namespace {

using Platform::TheAssets;

using ContentAssets = ShippedContent;

// Building a template loads its includes, sprites, clips, fonts and sounds and follows its paths; whatever is
// missing throws or is logged. Below an inactive parent no component starts to run.
TEST_F(ContentAssets, EveryTemplateSceneAndClipLoads) {
    for (const std::string& path : AssetsIn("Clips"))
        EXPECT_NO_THROW(TheAssets().Load<Platform::ClipFile>(path));

    SceneObject& shelf = SceneObject::Create("Shelf");
    shelf.SetActive(false);
    for (const char* folder : {"Prefabs", "Scenes"}) {
        for (const std::string& path : AssetsIn(folder))
            EXPECT_NO_THROW(TheAssets().Load<Platform::Template>(path)->Instantiate(&shelf)) << path;
    }
}

TEST_F(ContentAssets, TheSoundTableListsTheShippedClipsAndEachNameFindsItsOwn) {
    using enum eSoundType;
    Names listed;
    for (const eSoundType group : {BGM, SFX_INGAME, SFX_UI, SFX_LOBBY}) {
        const Names* names = Global::SoundMgr().Sound().GetClipDataOrNull(group);
        if (!names) continue;
        const std::string folder = (group == BGM ? "Audios/" : "Audios/SFX/") + TypeAsist::ToName(group);
        for (const std::string& name : *names) {
            const auto holdsName = [&](const std::string& other) {
                return other.find(name) != std::string::npos;
            };
            EXPECT_EQ(*std::ranges::find_if(*names, holdsName), name);

            listed.push_back(Platform::Format("{0}/{1}", folder, name));
            const auto clip = TheAssets().Load<Platform::AudioClip>(listed.back());
            EXPECT_TRUE(clip && clip->length > 0) << name;
        }
    }
    // The splash scene names the title theme itself.
    listed.emplace_back("Audios/BGM/bgm_title");
    std::ranges::sort(listed);
    EXPECT_EQ(listed, AssetsIn("Audios", ".ogg"));
}

} // namespace
} // namespace Tolva::Testing
