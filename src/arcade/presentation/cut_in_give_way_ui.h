#pragma once

#include <span>
#include <vector>

#include "framework/ui/fw_ui_base.h"

namespace tide {

class CanvasGroup;
class FishHitUIController;

/// The directors of the seats' bite cut-ins on the in-game screen.
std::vector<Ref<FishHitUIController>> findHookCutInDirectors();
/// The places on the screen, in pixels from the bottom left, of their cut-ins showing now.
std::vector<Rect> showingHookCutInPlaces(std::span<const Ref<FishHitUIController>> directors);

/// A call that lasts a while over the water (the countdown, a banner, the stone's words, the missions) gives way to a
/// bite's cut-in, which stands at the float and must be read at once: where the cut-in covers it, it steps to the
/// first of its places that is free, and where none is, or it has no places to step to, it fades under the cut-in
/// until the cut-in has gone. Once out of sight it goes back to its first place. It needs a CanvasGroup of its own,
/// which no clip animates.
class CutInGiveWayUI final : public FwUIBase {
public:
    void describe(Fields& fields) override;

    /// Steps or fades, as the cut-ins at these places of the screen leave room. Once a frame, after the clips.
    void giveWay(const std::vector<Rect>& cutIns, float seconds);
    const std::vector<Vec2>& getPlaces() const { return _places; }

private:
    void processAwake() override;
    void processInitialize() override;
    void processLateUpdate() override;
    /// Stands at the first place that no cut-in covers: false when there is none.
    bool findFreePlace(const std::vector<Rect>& cutIns);
    bool isCovered(const std::vector<Rect>& cutIns) const;
    bool isInSight() const;
    void moveTo(size_t place);

    std::vector<Vec2> _places;  ///< Anchored positions, in the order tried; with none it only fades.
    float _fadedAlpha = 0.15f;  ///< Under a cut-in that leaves it no room.
    Ref<CanvasGroup> _group;
    std::vector<Ref<FishHitUIController>> _directors;
    size_t _place = 0;
};

}  // namespace tide
