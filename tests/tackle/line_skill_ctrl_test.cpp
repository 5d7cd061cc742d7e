/*
 * Checks that a line effect whose material cannot be loaded is hidden, while the other effects
 * keep their own materials. The fixture fills a pack with named materials and hands the strip a
 * loader that searches it by name. The test then starts effects one after another and reads back
 * the name of the material on the child mesh, or whether the strip is shown at all.
 */
#include <gmock/gmock.h>

#include "engine/core/problems.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/script_test.h"
#include "tackle/line_skill_ctrl.h"

namespace tide {
namespace {

using Type = LineSkillCtrl::LineSkillType;

/// A glowing strip over a mesh of its own, from a pack that lacks one material.
class LineSkillCtrlTest : public ScriptTest {
protected:
    LineSkillCtrlTest() {
        const Ref<SceneObject> mesh = SceneObject::create("Mesh");
        mesh->addComponent<MeshRenderer>();
        mesh->setParent(strip->getSceneObject(), false);
        for (const char* name : {"Mat_spark_line_00", "Mat_spark_line_01", "Mat_spark_line_U_00", "Mat_spark_line_12",
                                 "Mat_spark_line_20", "Mat_fire_line_00"}) {
            _pack.push_back(std::make_unique<Material>());
            _pack.back()->setName(name);
        }
        // The loader below answers null for names outside the pack, so the problems this raises
        // are kept out of the output. They are still recorded, and the test reads them with
        // Problems::take().
        Problems::setEcho(false);
        strip->loadMaterials([&](std::string_view name) -> Ref<Material> {
            for (const auto& material : _pack) {
                if (material->getName() == name)
                    return material.get();
            }
            return nullptr;
        });
        runFrames(1);
    }
    ~LineSkillCtrlTest() override { Problems::setEcho(true); }

    std::string shownMaterial() const {
        const Ref<MeshRenderer> mesh = strip->object().getComponentInChildren<MeshRenderer>(true);
        // An empty name stands for a mesh without materials, so a comparison fails with a readable
        // message instead of reading the front of an empty list.
        return mesh->sharedMaterials.empty() ? "" : mesh->sharedMaterials.front()->getName();
    }

    std::vector<std::unique_ptr<Material>> _pack;
    Ref<LineSkillCtrl> strip = spawn<LineSkillCtrl>("Strip");
};

TEST_F(LineSkillCtrlTest, AMissingMaterialLeavesOnlyItsOwnEffectUnseen) {
    const std::vector<std::string> problems = Problems::take();
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("Mat_spark_line_10")));
    EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("Mat_spark_line_12"))));

    // Each effect wears the material of its own name, whatever is missing before it.
    const std::pair<Type, std::string> looks[]{{Type::Normal, "Mat_spark_line_00"},
                                               {Type::Ultra, "Mat_spark_line_U_00"},
                                               {Type::BattlePower, "Mat_spark_line_12"},
                                               {Type::SPTime, "Mat_spark_line_20"},
                                               {Type::StoryRampageSpark, "Mat_fire_line_00"}};
    for (const auto& [type, material] : looks) {
        strip->startLineEffect(type);
        EXPECT_EQ(shownMaterial(), material) << "effect " << int(type);
    }

    EXPECT_TRUE(strip->isSceneObjectActive());

    // The effect without a material is not shown in another's colours, and the next one shows again.
    strip->startLineEffect(Type::Battle);
    // The effect counts as running although its object is hidden, so the two flags have to be
    // checked apart.
    EXPECT_TRUE(strip->isActive());
    EXPECT_FALSE(strip->isSceneObjectActive());
    // Frames pass while the effect has no material, so that the strip is also updated in that
    // state before the next effect starts.
    runFrames(2);
    strip->startLineEffect(Type::Critical);
    EXPECT_EQ(shownMaterial(), "Mat_spark_line_01");
    EXPECT_TRUE(strip->isSceneObjectActive());
    strip->stopSkill();
    EXPECT_FALSE(strip->isActive());
}

}  // namespace
}  // namespace tide
