/*
 * Checks the skeleton cache and the helpers that work on skeletons. The cache keeps loaded data in
 * numbered slots and books them in the settings: a flag and slot number for each atlas, the next
 * free slot, and a list of atlas names under number keys. A launch walks that list to clear the
 * flags, so the tests put wrong values into the settings and see that loading and launching still
 * cope.
 */
#include "runtime/skeletons.h"

#include <climits>

#include "engine/render/texture.h"
#include "engine/storage/settings.h"
#include "runtime/launched_stage.h"
#include "runtime/skeleton_data_cache.h"

namespace kh {
namespace {

using testing::Contains;

class Skeletons : public LaunchedStage {
 protected:
  Skeletons() {
    writeSkeleton("Girl", {"Idle", "Head_TAP"});
    writeSkeleton("Boy", {"Wave"});
  }

  static std::shared_ptr<const SkeletonData> get(const std::string& name) {
    return SkeletonDataCache::get(name + ".json", name + ".atlas");
  }
  Skeleton& create(const std::string& name) {
    return createSkeletonAnimation(scene(), name + ".json", name + ".atlas", 1, {});
  }
};

TEST_F(Skeletons, EachAtlasIsReadOnceAndBookedInOrder) {
  const auto girl = get("Girl");
  ASSERT_NE(girl, nullptr);
  EXPECT_NE(get("Boy"), girl);
  // The atlas name alone is the key: another JSON name and scale still return the data loaded
  // first.
  EXPECT_EQ(SkeletonDataCache::get("Other.json", "Girl.atlas", 2), girl);

  EXPECT_THAT(log.takeDebugLines(), Contains("Girl.atlas Created From Cache Animations "));
  EXPECT_EQ(settings().getInt("SpineDataIndexNumber_Boy.atlas"), 2);
  // Slots count from 1 and names from key 1000, so after two atlases the next free ones are 3 and
  // 1002.
  EXPECT_EQ(settings().getInt("SpineIndex"), 3);
  EXPECT_EQ(settings().getText("1001"), "Boy.atlas");
  EXPECT_EQ(settings().getInt("SpineResetData"), 1002);
}

TEST_F(Skeletons, LaunchClearsTheFlagsEvenWithADamagedRegistryEnd) {
  // The second end is far beyond the entries in use; the launch must still finish and clear both
  // flags.
  for (const int registryEnd : {1002, INT_MAX}) {
    get("Girl");
    get("Boy");
    settings().setInt("SpineResetData", registryEnd);
    GameApplication().launch();
    EXPECT_FALSE(settings().getBool("SpineDataFlag_Girl.atlas"));
    EXPECT_FALSE(settings().getBool("SpineDataFlag_Boy.atlas"));
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
  }
}

TEST_F(Skeletons, AStoredSlotIsUsedOnlyIfItHoldsThatAtlas) {
  get("Girl");
  for (const int slot : {1, 0, 2, -7, 200, INT_MAX}) {
    settings().setBool("SpineDataFlag_Boy.atlas", true).setInt("SpineDataIndexNumber_Boy.atlas", slot);
    // Slot 1 holds the Girl, who has no "Wave", so a duration of 1 proves that the Boy's own data
    // was loaded.
    EXPECT_EQ(GetAnimationDuration(create("Boy"), "Wave"), 1) << slot;
  }
  EXPECT_EQ(settings().getInt("SpineIndex"), 2);
}

TEST_F(Skeletons, AFullTableLoadsUncached) {
  // Slot 199 is the last one: the Girl takes it, and the Boy finds the table full.
  settings().setInt("SpineIndex", 199);
  const auto last = get("Girl");
  const auto beyond = get("Boy");
  ASSERT_NE(beyond, nullptr);
  EXPECT_FALSE(settings().getBool("SpineDataFlag_Boy.atlas"));
  EXPECT_EQ(settings().getInt("SpineIndex"), 200);
  EXPECT_EQ(get("Girl"), last);
  // As beyond is still held, its address cannot be reused, so a different pointer really means a
  // new load.
  EXPECT_NE(get("Boy"), beyond);
}

TEST_F(Skeletons, NothingIsCachedForAnUnreadableFile) {
  assets.write("Girl.json", "{ torn");
  EXPECT_EQ(get("Girl"), nullptr);
  writeSkeleton("Girl");
  const auto mended = get("Girl");
  EXPECT_NE(mended, nullptr);
  // The mended file gets slot 1, so the failed attempt used none up.
  EXPECT_EQ(game.mydata[1].data, mended);
}

TEST_F(Skeletons, TheCacheHoldsNoTextures) {
  create("Girl");
  openScene(std::make_shared<Scene>(), kDirect);
  step();
  // The scene with the skeleton is gone but its data is still cached, so a texture held by the
  // cache would be counted here.
  EXPECT_EQ(textures().count(), 0U);
}

TEST_F(Skeletons, SlotsMatchInTheirOwnLetterCaseAndTapAnimationsInAny) {
  Skeleton& girl = create("Girl");
  const auto alphas = [&] {
    return std::vector{girl.slotAlpha("Dirt_1"), girl.slotAlpha("dirt_2"), girl.slotAlpha("FaceDirt")};
  };
  HideSlotSubStr(girl, "Dirt");
  // "Dirt" is found anywhere in a name but only with its capital, so dirt_2 stays visible.
  EXPECT_THAT(alphas(), testing::ElementsAre(0, 1, 0));
  ShowSlotSubStr(girl, "_");
  EXPECT_THAT(alphas(), testing::ElementsAre(1, 1, 0));

  EXPECT_EQ(GetRandomTapAnimation(girl), "Head_TAP");
  EXPECT_EQ(GetRandomTapAnimation(create("Boy")), "NOTFOUND");
}

}  // namespace
}  // namespace kh
