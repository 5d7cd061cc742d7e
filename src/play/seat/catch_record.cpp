/*
 * Keeps the landed fish in the order they came and answers for the best one and the totals from
 * that list. The best can also be a resumed fish, which competes until a caught one equals or
 * beats it; the index questions and the totals look at the list alone.
 */
#include "play/seat/catch_record.h"

#include <set>

#include "player_data/rules/app_fish_element.h"

namespace tide {

CatchFishInfo::CatchFishInfo(FishId fish, float length, float weight, int point)
    : fishID(isValidId(fish) ? fish : FishId::Invalid),
      length(std::max(length, 0.f)),
      weight(std::max(weight, 0.f)),
      point(point) {}

int CatchFishInfo::getFishIDIndex() const {
    return isValid() ? IdList<FishId>::indexOf(fishID) : -1;
}

FishClassId CatchFishInfo::getFishClass() const {
    return AppFishElement::get_FishClassID(fishID);
}

void CatchRecord::addCatchFishInfo(const CatchFishInfo& fish) {
    if (fish.isValid())
        _catchList.push_back(fish);
}

bool CatchRecord::isCatchKindFish(FishId fish) const {
    return std::ranges::any_of(_catchList,
                               [&](const auto& caught) { return AppFishElement::sameKindFishID(caught.fishID, fish); });
}

// The one size stands for both length and weight, so the resumed fish can compete in either
// measure. An invalid fish sets the score alone.
void CatchRecord::resumeTaikaiScore(float score, FishId fish, float size) {
    constexpr float ScoreMax = 10000;
    _resumeScore = std::clamp(score, 0.f, ScoreMax);
    if (isValidId(fish))
        _resumeFishInfo.emplace(fish, size, size, 0);
}

void CatchRecord::clearResumeScore() {
    _resumeScore = 0;
    _resumeFishInfo.reset();
}

int CatchRecord::bestIndex(Measure measure) const {
    // Walking backwards makes the later of equals the first one met: lengths 10, 30, 30 give index
    // 2. An empty list gives 0 - 1, the -1 for none.
    const auto found = std::ranges::max_element(_catchList.rbegin(), _catchList.rend(), {}, measure);
    return int(_catchList.rend() - found) - 1;
}

CatchFishInfo CatchRecord::best(Measure measure) {
    const int index = bestIndex(measure);
    const CatchFishInfo caught = index < 0 ? CatchFishInfo(FishId::Invalid, 0, 0, 0) : _catchList[size_t(index)];
    if (_resumeFishInfo && caught.*measure < (*_resumeFishInfo).*measure)
        return *_resumeFishInfo;
    // Beaten or equalled in one measure, the resumed fish is gone for the other too; the score
    // stays.
    _resumeFishInfo.reset();
    return caught;
}

float CatchRecord::getCatchFishInfoWeightAll() const {
    float total = 0;
    for (const CatchFishInfo& fish : _catchList)
        total += fish.weight;
    return total;
}

int CatchRecord::getCatchFishClassPointAll() const {
    int total = 0;
    for (const CatchFishInfo& fish : _catchList)
        total += fish.point;
    return total;
}

int CatchRecord::getCatchFishInfoKindCount() const {
    std::set<FishId> kinds;
    // Fish that share a kind fold into one id, so the set counts them once.
    for (const CatchFishInfo& fish : _catchList)
        kinds.insert(AppFishElement::checkFishID2SameKindFishID(fish.fishID));
    return int(kinds.size());
}

std::vector<FishClassId> CatchRecord::getCatchFishClassArr() const {
    std::vector<FishClassId> classes;
    for (const CatchFishInfo& fish : _catchList)
        classes.push_back(fish.getFishClass());
    return classes;
}

}  // namespace tide
