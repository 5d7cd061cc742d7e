#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drive/allocation_count.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"

namespace tide {
namespace {

/// The allocations of each frame that the session runs, on the game's thread.
class FrameAllocations {
public:
    explicit FrameAllocations(drive::Session& session) : _session(session) {
        _session.beforeFrame = [this] { _start = drive::threadAllocations(); };
        _session.afterFrame = [this] { _counts.push_back(drive::threadAllocations() - _start); };
        _counts.reserve(40'000);
    }
    ~FrameAllocations() {
        _session.beforeFrame = nullptr;
        _session.afterFrame = nullptr;
    }

    /// Of the frames counted, the share that allocated at all.
    double shareAllocating() const {
        const auto allocating = std::ranges::count_if(_counts, [](uint64_t count) { return count > 0; });
        return _counts.empty() ? 0 : double(allocating) / double(_counts.size());
    }
    size_t frames() const { return _counts.size(); }

private:
    drive::Session& _session;
    std::vector<uint64_t> _counts;
    uint64_t _start = 0;
};

bool isPlayTakingInput() {
    const Ref<StageManager> stage = World::get().findComponent<StageManager>();
    const PlayerUnit* seat = stage ? stage->getPlayerUnit(0) : nullptr;
    return seat &&
           (seat->getState() == PlayerUnit::State::RodSelect || seat->getState() == PlayerUnit::State::RodNotSelect);
}

// A frame of a play in which nothing new comes or goes allocates nothing: the finger on the reel, the words that give
// way to cut-ins, the sounds of the reel, the texts that count and the fish turning reuse the room they had. What
// allocates is what comes and goes, a fish, a catch, a tap: a few frames in a hundred. The whole play of the busiest
// stage without drawing, as the bench measures it.
TEST(SteadyFrames, APlayAllocatesInFewOfItsFrames) {
    ASSERT_TRUE(drive::areAllocationsCounted());
    drive::Driver driver({});
    drive::Session& session = driver.session();
    ASSERT_EQ(drive::setFrameRate(session, 60), "");
    ASSERT_EQ(drive::startInStage(session, "Sango"), "");
    ASSERT_TRUE(session.waitUntil(isPlayTakingInput, 3000));
    const FrameAllocations counted(session);
    ASSERT_EQ(drive::autoplay(session, {drive::AutoplayGoal::Kind::Result}, 40'000), "");
    ASSERT_GT(counted.frames(), 10'000u);
    // 7.6 % when this was written; the bench's figure, the 90th percentile, is none while under a tenth.
    EXPECT_LT(counted.shareAllocating(), 0.09) << "of " << counted.frames() << " frames";
    // What comes and goes does allocate: a count of none is a count that sees nothing.
    EXPECT_GT(counted.shareAllocating(), 0.0);
}

}  // namespace
}  // namespace tide
