/*
 * Checks how long loaded resources and pooled objects live: units cached for a page or for the
 * run, pool groups that go with the scene, and a general pool that is emptied by hand. The fixture
 * writes a second scene and a SKIN prefab into the overlay before it boots, and LoadAnotherScene
 * changes to that scene to end what belongs to the page. Objects are mostly compared by identity,
 * which tells a cached or reused one from a new one.
 */
#include "framework/page/PageManager.h"
#include "framework/pool/FastPoolFactory.h"
#include "framework/pool/IngameObjectPoolManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/widget/WidgetManager.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioClip.h"
#include "support/IdleGame.h"

namespace Tolva::Testing {
namespace {

class ResourceTest : public IdleGame {
protected:
    ResourceTest() {
        overlay.Write("Scenes/Other.json", R"({"children": []})");
        // Position and scale are unlike those of a plain object, so a test can tell that the
        // template's values came back and not mere defaults. Part gives the tween test a child to
        // animate.
        overlay.Write("Prefabs/Ingame/SKIN.json",
                      R"({"position": [1, 2, 3], "scale": 2, "children": [{"name": "Part"}]})");
        Boot();
    }

    static Manager::ResourceManager& Resources() { return Global::ResourceMgr(); }
    static IngameObjectPoolManager& Pools() { return IngameObjectPoolManager::Instance(); }
    void LoadAnotherScene() {
        Global::PageMgr().Transition(LoadingInfo{.PageName = "SplashPage", .SceneName = "Other"});
        Frames(40);
    }
};

TEST_F(ResourceTest, PageUnitsEndWithTheSceneAndRunUnitsStay) {
    const auto forPage = Resources().CreatePrefabResource("SKIN", ePath::IngamePrefab);
    // The last argument asks for a unit that lasts for the run; it is cached apart from the page's
    // unit of the same name.
    const auto forRun = Resources().CreatePrefabResource("SKIN", ePath::IngamePrefab, true);
    EXPECT_EQ(forPage->Assetpath(), "Prefabs/Ingame/SKIN");
    EXPECT_EQ(Resources().CreatePrefabResource("SKIN", ePath::IngamePrefab), forPage);
    EXPECT_EQ(Resources().CreatePrefabResource("MISSING", ePath::IngamePrefab), nullptr);
    // The resource type counts too: the SKIN file exists, yet a request of type Lobby gives null.
    EXPECT_EQ(Resources().CreateResource(eResourceType::Lobby, "SKIN", ePath::IngamePrefab, false), nullptr);

    LoadAnotherScene();
    EXPECT_EQ(forPage->ResourceSceneObject(), nullptr);
    // The page's unit lost its scene object with the scene, so the same request must make a new
    // unit. The unit for the run is handed out again with its object intact.
    EXPECT_NE(Resources().CreatePrefabResource("SKIN", ePath::IngamePrefab), forPage);
    EXPECT_EQ(Resources().CreatePrefabResource("SKIN", ePath::IngamePrefab, true), forRun);
    EXPECT_NE(forRun->ResourceSceneObject(), nullptr);
}

TEST_F(ResourceTest, TwoNamesWithOneHashAreTwoUnits) {
    overlay.Write("LevelDatas/costarring.json", "1");
    overlay.Write("LevelDatas/liquid.json", "2");
    const auto first = Resources().CreateTextAssetResource("costarring", ePath::LevelDatas);
    const auto second = Resources().CreateTextAssetResource("liquid", ePath::LevelDatas);
    // Makes sure that the two names still collide. A cache that went by the hash alone would
    // return the first unit for "liquid", with the text "1" instead of "2".
    ASSERT_EQ(first->Hashcode(), second->Hashcode());
    EXPECT_EQ(second->TexObject()->text, "2");
}

TEST_F(ResourceTest, AnAsynchronousLoadWaitsOnlyWhenTheUnitIsNotCached) {
    int handedOver = 0;
    const auto load = [&] {
        Global::Instance().StartRoutine(Resources().CreatePrefabResourceAsync(
            "SKIN", ePath::IngamePrefab, [&](const auto& unit) { handedOver += unit ? 1 : 0; }, false));
    };
    // The first load has to wait, so the count stays 0 until a frame has run. The second finds the
    // cached unit and answers while it is being started, which makes 2 without another frame.
    load();
    EXPECT_EQ(handedOver, 0);
    Frames(1);
    load();
    EXPECT_EQ(handedOver, 2);
}

TEST_F(ResourceTest, ALoadedSpriteIsKnownByItsBareName) {
    EXPECT_EQ(Global::WidgetMgr().GetSprite("piece_red"), nullptr);
    // Loading by path is what makes the bare name known: the same sprite is then found without its
    // folder and in any case, whereas the bare name gave null before.
    const auto sprite = Global::WidgetMgr().GetSprite("Board/piece_red");
    EXPECT_NE(sprite, nullptr);
    EXPECT_EQ(Global::WidgetMgr().GetSprite("PIECE_RED"), sprite);
}

TEST_F(ResourceTest, APoolLendsTheLongestIdleItemAndGrowsByOne) {
    // Three items to begin with. After the releases the idle order is the untouched item, second,
    // first, and they are lent in that order; the next request makes a fourth.
    Pools().InitGroup("SKIN", 3, 1, ePath::IngamePrefab);
    PoolItemContainer* first = Pools().GetItem("SKIN");
    PoolItemContainer* second = Pools().GetItem("SKIN");
    second->Release();
    first->Release();
    // A repeated release must be ignored. Were first queued twice, two borrowers would share one
    // object.
    first->Release();
    EXPECT_TRUE(Pools().LentItems().empty());

    const PoolItemContainer* third = Pools().GetItem("SKIN");
    EXPECT_TRUE(third != first && third != second);
    EXPECT_EQ(Pools().GetItem("SKIN").Get(), second);
    EXPECT_EQ(Pools().GetItem("SKIN").Get(), first);
    EXPECT_NE(Pools().GetItem("SKIN").Get(), first) << "released twice, lent twice";
    EXPECT_EQ(Pools().LentItems(), (std::map<std::string, int>{{"SKIN", 4}}));
}

TEST_F(ResourceTest, AReturnedSkinComesBackAsItsTemplateHasItWithoutItsTweens) {
    PoolItemContainer* item = Pools().GetItem("SKIN");
    SceneObject& skin = *item->GetItem();
    skin.SetParent(&SceneObject::Create("Layer"));
    skin.localRotation = 90;
    skin.opacity = 0;
    // One tween runs on the skin and one on its child, so a release that stopped just the skin's
    // own would be noticed.
    Platform::TweenScale(*this, skin, 5, 1).OnComplete([] { ADD_FAILURE(); });
    Platform::TweenLocalX(*this, *skin.Find("Part"), 5, 1).OnComplete([] { ADD_FAILURE(); });
    Frames(10);
    item->Release();
    EXPECT_FALSE(skin.IsActiveSelf());
    EXPECT_EQ(skin.Parent(), Pools().FindGroup("SKIN")->container());

    // The checks below mean something only if the very same object is lent again.
    ASSERT_EQ(Pools().GetItem("SKIN")->GetItem(), &skin);
    // Gives a tween that survived the release time to reach its end and fail the test through
    // OnComplete.
    Frames(70);
    EXPECT_TRUE(skin.IsActiveInHierarchy());
    EXPECT_EQ(skin.localPosition, (Vec3{1, 2, 3}));
    EXPECT_EQ(skin.localScale.x, 2);
    EXPECT_EQ(skin.localRotation, 0);
    EXPECT_EQ(skin.opacity, 1);
}

TEST_F(ResourceTest, PoolsAreFilledOnceAndGoWithTheScene) {
    Pools().Init();
    EXPECT_EQ(Pools().FindGroup("NORMAL_SPINE")->IdleCount(), 120);
    const int objects = Platform::TheScene().CountObjects();
    Pools().Init();
    EXPECT_EQ(Platform::TheScene().CountObjects(), objects);

    // An unknown name still yields a container, with a null item and a logged error, so callers
    // can ask for the item without testing the container.
    const Ref<PoolItemContainer> missing = Pools().GetItem("MISSING");
    EXPECT_EQ(missing->GetItem(), nullptr);
    EXPECT_EQ(TakeErrors("MISSING"), 1);

    LoadAnotherScene();
    EXPECT_EQ(IngameObjectPoolManager::InstanceOrNull(), nullptr);
    // The pools have gone with the scene by now; giving back an item from before must still be
    // harmless.
    IngameObjectPoolManager::ReleaseItem(missing);
}

TEST_F(ResourceTest, ASceneLoadsWithoutAnybodyWaitingForIt) {
    // Nothing yields on the handle, it is just asked for its state: the load has to advance by
    // itself.
    const RoutineHandle load = Resources().GetAsyncOperation("Other");
    EXPECT_TRUE(load.IsRunning());
    Frames(3);
    EXPECT_FALSE(load.IsRunning());
    EXPECT_EQ(Platform::TheScene().Name(), "Other");
}

TEST_F(ResourceTest, ATemplateStandsInForItsClip) {
    overlay.Write("Audios/Jingle.json", R"({"AudioSource": {"clip": "BGM/bgm_win"}})");
    EXPECT_EQ(Resources().CreateSFXResource("Jingle", ePath::Audio)->AudioClip()->Name(), "bgm_win");
    // A template without an audio source still makes a unit, with a null clip; a missing file
    // makes no unit at all.
    EXPECT_EQ(Resources().CreateSFXResource("SKIN", ePath::IngamePrefab)->AudioClip(), nullptr);
    EXPECT_EQ(Resources().CreateSFXResource("Missing", ePath::Audio), nullptr);
}

TEST_F(ResourceTest, TheGeneralPoolIsAStackThatGrowsByTwo) {
    const auto source = Platform::TheAssets().Load<Platform::Template>("Prefabs/Ingame/SKIN");
    Resource::Factory::FastPoolFactory factory(&SceneObject::Create("Pools"), true);
    const Ref<SceneObject> clone = factory.CreatePoolObject(source, {.position = {7, 8, 0}});
    EXPECT_EQ(clone->WorldPosition(), (Vec3{7, 8, 0}));
    // Two clones were made for the first request: one is in use, one is idle.
    EXPECT_EQ(factory.GetPool(source.get())->Cached(), 1);
    factory.FastDestroy(source.get(), *clone);
    EXPECT_FALSE(clone->IsActiveSelf());
    // The clone given back last is lent first, ahead of the one that has been idle since the
    // start.
    EXPECT_EQ(factory.CreatePoolObject(source.get(), {}), clone.Get());

    // With false the pool stays; with true its clones are destroyed too, which is checked after a
    // frame.
    factory.DestroyPools(false);
    EXPECT_NE(factory.GetPool(source.get()), nullptr);
    factory.DestroyPools(true);
    Frames(1);
    EXPECT_FALSE(clone);
}

} // namespace
} // namespace Tolva::Testing
