/*
 * The tests follow a card's rank from the rarity it maps to, through the look chosen for that
 * rarity, to the animations that the close-up plays. The first reads the look table without any
 * screen, the second takes one close-up through rising, opening and leaving, and the third plays a
 * whole opening of five cards with the pad. All of them use made-up cards that start as not
 * collected, so the cards count as new when they are opened.
 */
#include <map>

#include "arcade/extras/cards/card_pack_open_ui.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/menu_pad_test.h"

namespace tide {
namespace {

using Rarity = UIDef::CardRarity;
using Rank = UIDef::CardRank;
using Anim = OpenCardPickupUI::AnimId;

/// A card of the coral garden's first fish at any rank, as none of the game's fish reaches the three rarest.
std::shared_ptr<FishCardParam> cardOfRank(Rank rank) {
    // The rank goes straight into the constructor, so no table has to map the fish to it; the fish
    // is the same at any rank.
    return std::make_shared<FishCardParam>(FishId::ruri00, 0, 0, 0, FishCardParam::CardStatus::NotCollected, rank,
                                           "Sapphire damsel", 40, nullptr, ArcadeCardpackId::Sango);
}

TEST(CardRarityLooks, EachRarityHasItsOwnTurnSparkleAndFanfareAndTheRareOnesTheRareBack) {
    // What one rarity should look and sound like. The back has two kinds shared among the
    // rarities, while the other four fields differ between Normal, Rare and SRare.
    struct Case {
        Rarity rarity;
        UIDef::CardBackType back;
        SoundSe rise;
        Anim turn;
        ParticleId sparkle;
        SoundJingle fanfare;
    };
    const Case cases[] = {
        {Rarity::Normal, UIDef::CardBackType::Normal, SoundSe::se_arcademenu_card_get000, Anim::OpenN,
         ParticleId::ArcShopCardOpen0, SoundJingle::jingle_cardget_normal},
        {Rarity::Rare, UIDef::CardBackType::Rare, SoundSe::se_arcademenu_card_get001, Anim::OpenR,
         ParticleId::ArcShopCardOpen1, SoundJingle::jingle_cardget_rare},
        {Rarity::SRare, UIDef::CardBackType::Rare, SoundSe::se_arcademenu_card_get002, Anim::OpenSR,
         ParticleId::ArcShopCardOpen2, SoundJingle::jingle_cardget_srare},
        // A rarity past the end is read as the rarest, not past the table.
        {Rarity::Count, UIDef::CardBackType::Rare, SoundSe::se_arcademenu_card_get002, Anim::OpenSR,
         ParticleId::ArcShopCardOpen2, SoundJingle::jingle_cardget_srare},
    };
    for (const Case& c : cases) {
        const OpenCardPickupUI::RarityLook& look = OpenCardPickupUI::lookOf(c.rarity);
        EXPECT_EQ(look.back, c.back) << toIndex(c.rarity);
        EXPECT_EQ(look.riseSe, c.rise) << toIndex(c.rarity);
        EXPECT_EQ(look.turn, c.turn) << toIndex(c.rarity);
        EXPECT_EQ(look.sparkle, c.sparkle) << toIndex(c.rarity);
        EXPECT_EQ(look.fanfare, c.fanfare) << toIndex(c.rarity);
    }
    // Every rank of the three rarest is a super rare card, and is told so.
    for (const Rank rank : {Rank::Legend, Rank::GLegend, Rank::Maboroshi}) {
        const auto card = cardOfRank(rank);
        EXPECT_EQ(card->getCardRarity(), Rarity::SRare) << toIndex(rank);
        EXPECT_TRUE(card->isSuperRareCard()) << toIndex(rank);
        EXPECT_FALSE(FishCardOpenParam(card).isNotNewNormalRarity()) << toIndex(rank);
    }
}

/// The close-up from its layout, showing one made-up card.
class CardPickupRarityTest : public MenuPadTest {
protected:
    // Makes a fresh card on each call, so that one opened by an earlier close-up does not come
    // back as already owned. The card is set up before the close-up starts.
    Ref<OpenCardPickupUI> pickUp(Rank rank) {
        card = cardOfRank(rank);
        const Ref<OpenCardPickupUI> pickup = make<OpenCardPickupUI>("layouts/cards/pickup");
        pickup->setupPickup(FishCardOpenParam(card));
        pickup->startIn();
        return pickup;
    }
    static Ref<Sprite> backOf(const OpenCardPickupUI& pickup) {
        return pickup.object().find("Card/Back")->getComponent<Image>()->sprite;
    }

    // Keeps the latest made-up card alive for the test; the next pickUp replaces it.
    std::shared_ptr<FishCardParam> card;
};

TEST_F(CardPickupRarityTest, ASuperRareCardRisesOnTheRareBackShakesAndTurnsInItsOwnLight) {
    struct Case {
        Rank rank;
        const char* back;
        bool shakes;
        Anim turn;
    };
    // A common card turns at once on the normal back and a great one at once on the rare back,
    // while the super rare ones shake before they turn.
    const Case cases[] = {
        {Rank::Normal, "art/cards/back_normal", false, Anim::OpenN},
        {Rank::Great, "art/cards/back_rare", false, Anim::OpenR},
        {Rank::Legend, "art/cards/back_rare", true, Anim::OpenSR},
        {Rank::Maboroshi, "art/cards/back_rare", true, Anim::OpenSR},
    };
    for (const Case& c : cases) {
        const Ref<OpenCardPickupUI> pickup = pickUp(c.rank);
        EXPECT_EQ(backOf(*pickup), Assets::load<Sprite>(c.back)) << toIndex(c.rank);
        // The opening is started once the card has finished rising.
        ASSERT_TRUE(runUntil([&] { return pickup->isInEnd(); })) << toIndex(c.rank);

        pickup->startCardOpen();
        // Read straight after the start, with no frame run between, so this is the first animation
        // of the opening: the shake for a super rare card, the turn itself for the others.
        EXPECT_EQ(pickup->getCurrentAnimIndex(), static_cast<int>(c.shakes ? Anim::Shake : c.turn)) << toIndex(c.rank);
        // For a shaking card the turn begins later, so it is looked for while the frames run and
        // remembered once seen.
        bool turned = false;
        EXPECT_TRUE(runUntil([&] {
            turned = turned || pickup->getCurrentAnimIndex() == static_cast<int>(c.turn);
            return pickup->isCardOpenEnd();
        })) << toIndex(c.rank);
        EXPECT_TRUE(turned) << toIndex(c.rank);
        EXPECT_EQ(pickup->object().find("Name/Label")->getComponent<Text>()->text, "Sapphire damsel");
        EXPECT_TRUE(pickup->object().find("Card/New")->isActive()) << "a card not owned before is new";

        // Leaving is played to its end too, and the close-up is then destroyed, so the next rank
        // begins with a new one.
        pickup->startOut();
        EXPECT_TRUE(runUntil([&] { return pickup->isEnd(); })) << toIndex(c.rank);
        pickup->object().destroy();
        runFrames(1);
    }
}

TEST_F(CardPickupRarityTest, AnOpeningOfSuperRareCardsPlaysEachThroughTheCloseUpToItsEnd) {
    const Ref<CardPackOpenUI> opening = make<CardPackOpenUI>("layouts/cards/open");
    std::vector<std::shared_ptr<FishCardParam>> cards;
    // One common, one great and three super rare cards, which gives the counts expected below:
    // three shakes, three SR turns, one R turn and one N turn.
    for (const Rank rank : {Rank::Normal, Rank::Great, Rank::Legend, Rank::GLegend, Rank::Maboroshi})
        cards.push_back(cardOfRank(rank));
    ASSERT_TRUE(opening->startIn(UIDef::CardPackType::Sango, cards));

    // Each close-up waits for A; the turns that it plays are counted as they begin.
    const Ref<OpenCardPickupUI> pickup = opening->object().getComponentInChildren<OpenCardPickupUI>(true);
    ASSERT_TRUE(pickup);
    std::map<int, int> begun;
    // The animation seen at the last look, or -1 while the close-up is hidden.
    int playing = -1;
    // Counts an animation when it differs from the one seen last, so one lasting many frames
    // counts once: Shake, Shake, OpenSR adds one to each. Hiding the close-up resets the memory,
    // so the same turn on a later card is counted again.
    const auto watch = [&] {
        const int now = pickup->isActiveInHierarchy() ? pickup->getCurrentAnimIndex() : -1;
        if (now != playing && now >= 0)
            ++begun[now];
        playing = now;
    };
    // Presses A over and over until the opening ends, with a limit of 300 rounds so that a stuck
    // opening fails instead of hanging. The watch also goes into the press, so that a short
    // animation beginning during it is not missed.
    for (int frame = 0; frame < 3000 && !opening->isPackOpenEnd(); frame += 10) {
        pushPad(PadControl::South, watch);
        for (int i = 0; i < 8; ++i) {
            runFrames(1);
            watch();
        }
    }
    EXPECT_TRUE(opening->isPackOpenEnd()) << "the opening came to its end";
    EXPECT_EQ(begun[static_cast<int>(Anim::Shake)], 3);
    EXPECT_EQ(begun[static_cast<int>(Anim::OpenSR)], 3);
    EXPECT_EQ(begun[static_cast<int>(Anim::OpenR)], 1);
    EXPECT_EQ(begun[static_cast<int>(Anim::OpenN)], 1) << "a new common card has its close-up too";

    // The table's cards lay face down on the back of their rarity.
    const auto table = opening->object().getComponentsInChildren<OpenCardUI>(true);
    // The loop below indexes by table card and takes the first to be the common one, so the table
    // must hold one card for each card dealt, in the same order.
    ASSERT_EQ(table.size(), cards.size());
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i]->object().find("Flip/Back")->getComponent<Image>()->sprite,
                  Assets::load<Sprite>(i == 0 ? "art/cards/back_normal" : "art/cards/back_rare"))
            << i;
}

}  // namespace
}  // namespace tide
