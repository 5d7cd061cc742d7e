#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/ui/fw_ui_base.h"

namespace tide {

class CanvasGroup;
class CastingGaugeUI;
class FishGetUIController;
class FishHitUIController;
class MobileUserMedalAdd;
class PlayerNetUI;
class PlayerRodSelectUI;
class PlayerUltraStoneBoardUI;
class UltraStoneGetUI;

/// The directors of the seats' bite cut-ins on the in-game screen.
std::vector<Ref<FishHitUIController>> findHookCutInDirectors();
/// The places on the screen, in pixels from the bottom left, of their cut-ins showing now: of each, the part of its box
/// that its words and signs take.
std::vector<Rect> showingHookCutInPlaces(std::span<const Ref<FishHitUIController>> directors);
void addHookCutInPlaces(std::span<const Ref<FishHitUIController>> directors, std::vector<Rect>& places);
/// The directors of the seats' catch presentations.
std::vector<Ref<FishGetUIController>> findCatchDirectors();
/// The places on the screen of the catches showing now: each the span of its card and its class's banner, the fish held
/// up between them.
std::vector<Rect> showingCatchPlaces(std::span<const Ref<FishGetUIController>> directors);
void addCatchPlaces(std::span<const Ref<FishGetUIController>> directors, std::vector<Rect>& places);
/// The seats' nets on the in-game screen.
std::vector<Ref<PlayerNetUI>> findNets();
/// For each net up now, in a fight or holding a catch: the net and the water below it, where the fish comes in.
std::vector<Rect> showingNetPlaces(std::span<const Ref<PlayerNetUI>> nets);
void addNetPlaces(std::span<const Ref<PlayerNetUI>> nets, std::vector<Rect>& places);
/// The seats' strips of rods on the in-game screen.
std::vector<Ref<PlayerRodSelectUI>> findRodStrips();
/// For each strip of rods that is up, waiting for a rod to be picked: the span of its rods, prices and names.
std::vector<Rect> showingRodStripPlaces(std::span<const Ref<PlayerRodSelectUI>> strips);
void addRodStripPlaces(std::span<const Ref<PlayerRodSelectUI>> strips, std::vector<Rect>& places);
/// The seat's float out on the water, or on its way there, with the water round it where the fish come to it: none
/// while the float is in.
std::optional<Rect> showingFloatPlace();

/// A call that lasts a while over the water (the countdown, a banner, the stone's words, the missions) gives way to a
/// bite's cut-in, which stands at the float and must be read at once, and to a catch's card, which names the fish just
/// landed: where one covers it, it steps to the first of its places that is free, and where none is, or it has no
/// places to step to, it fades under it until it has gone. Once out of sight it goes back to its first place. It needs
/// a CanvasGroup of its own, which no clip animates. A call may also keep off a net that is up, and off the fish's
/// way in below it, so as not to hide a fight; off the float, so as not to hide where it lies and what comes to
/// it; off the strip of rods while it is up, so as not to hide a rod's price or name; off the board of ultra stones,
/// the count of ultra skills under it and the words that name a stone just won; off the medals just added under
/// the medal counter; and off the power gauge of a cast by pad while it charges. A board may also fade under a banner
/// that stands over the boards, as "Time up!" does over the missions when the strip of rods sends it up there.
class CutInGiveWayUI final : public FwUIBase {
public:
    void describe(Fields& fields) override;

    /// Steps or fades, as the cut-ins and cards at these places of the screen leave room. Once a frame, after the
    /// clips.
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
    bool _keepsOffTheNet = false;
    bool _keepsOffTheFloat = false;
    bool _keepsOffTheRods = false;
    bool _keepsOffTheStones = false;
    bool _keepsOffTheMedalsAdded = false;
    bool _keepsOffTheCastGauge = false;
    bool _standsOverTheBoards = false;  ///< A banner that the boards under it give way to.
    bool _givesWayToBanners = false;    ///< Fades under a banner that stands over the boards.
    Ref<CanvasGroup> _group;
    std::vector<Ref<FishHitUIController>> _directors;
    std::vector<Ref<FishGetUIController>> _catchDirectors;
    std::vector<Ref<PlayerNetUI>> _nets;
    std::vector<Ref<PlayerRodSelectUI>> _rodStrips;
    std::vector<Ref<PlayerUltraStoneBoardUI>> _stoneBoards;
    std::vector<Ref<UltraStoneGetUI>> _stoneShows;
    std::vector<Ref<MobileUserMedalAdd>> _addedMedals;
    std::vector<Ref<CastingGaugeUI>> _castGauges;
    std::vector<Ref<CutInGiveWayUI>> _banners;
    std::vector<Rect> _covers;  ///< What covers the screen this frame.
    size_t _place = 0;
};

}  // namespace tide
