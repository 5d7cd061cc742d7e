#pragma once

#include <memory>

#include "../model/fish_clips.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/manager/fish_random.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_model.h"
#include "support/script_test.h"

namespace tide {

/// Fish in an empty world, on a seeded stream, with a model of the bare skeleton whose clips each last `ClipLength`
/// and move nothing. The model is scaled to one unit, so that distances are those of the skeleton.
class FishUnitsTest : public ScriptTest {
protected:
    static constexpr float ClipLength = 0.5f;
    static constexpr float Frame = 1.f / 60;

    FishUnitsTest() { FishRandom::setSeed(7); }
    ~FishUnitsTest() override { FishRandom::unsetSeed(); }

    Ref<FishModel> spawnModel() {
        const Ref<FishModel> model = makeFishSkeleton()->addComponent<FishModel>();
        std::vector<FishAnimationClipList::Element> clips;
        for (int type = 0; type < static_cast<int>(FishAnimationType::Count); ++type)
            clips.push_back({static_cast<FishAnimationType>(type), makeFishClip(ClipLength, false, {}, {})});
        const Ref<FishAnimationClipList> list = Assets::make<FishAnimationClipList>();
        list->setElements(std::move(clips));
        model->setFishAnimationClipList(list);
        model->setUpdateFlag(false);
        runFrames(1);
        return model;
    }

    /// Gives the fish a model of one unit.
    template <class Fish>
    void lend(Fish& fish) {
        fish.setFishModel(spawnModel());
        fish.setFishClassScale(1 / FishDefine::FISH_MODEL_BASE_SCALE());
    }

    static DataRecordFish fishRow(FishClassId classId, FishStageShadowId shadow = FishStageShadowId::NML) {
        DataRecordFish row;
        row.id = FishId::kakr00;
        row.class_id = classId;
        row.stage_shadow_id = shadow;
        row.strage_scale = 100;
        return row;
    }

    static DataRecordFishShadow shadowRow() {
        DataRecordFishShadow row;
        row.low_probability = 1;
        row.low_min_frame = 60;
        row.turn_none_probability = 1;
        row.turn_interval_frame = 60;
        row.low_speed = 1000;  // 0.6 a second on a fish of one unit
        row.bite_speed = 3000;
        row.acceleration = 1000;
        row.deceleration = 1000;
        return row;
    }

    /// Keeps the records alive for as long as the test.
    template <class Parameter, class Row>
    const Parameter* keep(const Row& row) {
        auto& kept = _kept.emplace_back(std::make_shared<Parameter>(row));
        return static_cast<const Parameter*>(kept.get());
    }

    void step(auto& fish, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            fish.update(Frame);
            fish.lateUpdate(Frame);
        }
    }

private:
    std::vector<std::shared_ptr<const void>> _kept;
};

}  // namespace tide
