/*
 * Registers the test shop's director for its screen type and, once the base class's load has run,
 * loads its scene.
 */
#include "debug/test_shop/test_shop_scene_director.h"

#include "framework/scene/fw_scene_director_def.h"

namespace tide {

void TestShopSceneDirector::registerIn(FwSceneDirectorDef& directors) {
    directors.add<TestShopSceneDirector>(TestScreenType::TestShop);
}

void TestShopSceneDirector::processLoad() {
    FwSceneDirectorBase::processLoad();
    loadScene("BuildScn_TestShop");
}

}  // namespace tide
