/*
 * Pins down the engine's core helpers one by one: references, callbacks and events, list
 * snapshots, routines in game time, field reading, text, dates and rotations. Several cases
 * destroy or alter something in the middle of its own use, and there the order of the lines is the
 * test.
 */
#include <gtest/gtest.h>

#include "engine/core/async.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/core/snapshot.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/serial/field_values.h"
#include "engine/serial/json.h"

namespace tide {
namespace {

// Squid follows Shrimp and so is 0x11. Best shares 0x10 with Shrimp, and the name given back for
// it is Shrimp. None needs all 32 bits, unsigned.
TIDE_ENUM(Bait, uint32_t, Worm, Shrimp = 0x10, Squid, Best = Shrimp, None = 0xFFFFFFFFu);

struct Counter : Object {
    void add(int amount) { total += amount; }
    int total = 0;
};

struct Tackle {
    Bait bait = Bait::Worm;
    uint8_t hooks = 1;
    std::vector<Color> colors;
    std::optional<Vec2> offset;

    void describe(Fields& fields) { fields("bait", bait)("hooks", hooks)("colors", colors)("offset", offset); }
};

TEST(Ref, ReadsNullOnceItsObjectIsGoneEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Counter>();
    const Ref<Counter> ref = first.get();
    const Ref<Object> base = ref;
    EXPECT_EQ(base.as<Counter>(), ref);
    first.reset();
    // A new Counter made right after the old one went may take its place; the old references must
    // still read as null.
    const Counter second;
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_DEATH(ref->add(1), "null Ref<Counter>");
}

TEST(Callback, MayDestroyItsOwnerAndReplaceItself) {
    struct Popup : Object {
        Action onClose;
    };
    auto popup = std::make_unique<Popup>();
    std::string heard;
    // The word is 64 letters, too long for the usual inline buffer of a string, so it lives on the
    // heap. It is read after onClose was replaced and the popup destroyed: the running call must
    // keep its callable alive until it returns.
    popup->onClose = {popup.get(), [&, word = std::string(64, 'x')] {
                          popup->onClose = nullptr;
                          popup.reset();
                          heard += word;
                      }};
    // Owned by the popup but held outside it: called once the popup is gone, it does nothing.
    const Action kept{popup.get(), [&] { heard += "late"; }};
    popup->onClose();
    kept();
    EXPECT_EQ(heard, std::string(64, 'x'));
}

TEST(Event, ComparesByOwnerAndMethodAndToleratesChangesDuringACall) {
    Counter editor, removed, added;
    Event<int> event;
    event.add({&editor, [&](int) {
                   event.remove({&removed, &Counter::add});
                   event.add({&added, &Counter::add});
               }});
    EXPECT_TRUE(event.add({&removed, &Counter::add}));
    EXPECT_FALSE(event.add({&removed, &Counter::add}));
    // In this call the editor takes out one listener before its turn and adds another, which is
    // not called yet. The next call reaches the new one with 10; a total of 11 would mean that it
    // joined too early.
    event(1);
    event(10);
    EXPECT_EQ(removed.total, 0);
    EXPECT_EQ(added.total, 10);
}

TEST(Snapshot, KeepsTheListAsItWasAndReusesItsStorageOnceItHasGrown) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> walked;
    for (int item : Snapshot(list)) {
        walked.push_back(item);
        list.push_back(item * 10);
        // A walk inside a walk takes storage of its own, and sees the list as it is now.
        const Snapshot inner(list);
        EXPECT_EQ(inner.size(), list.size());
        EXPECT_EQ(inner[inner.size() - 1], item * 10);
    }
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 3}));

    const int* storage = nullptr;
    for (int frame = 0; frame < 3; ++frame) {
        const Snapshot copy(list);
        ASSERT_EQ(copy.size(), list.size());
        // The first copy may have to grow the storage; the later ones must land at the same
        // address.
        if (frame > 0)
            EXPECT_EQ(&*copy.begin(), storage) << "frame " << frame << " allocated again";
        storage = &*copy.begin();
    }
}

Routine countSlowly(Counter* counter) {
    for (;;) {
        counter->add(1);
        co_await Wait{0.5f};
    }
}

TEST(Routine, WaitsInGameTimeAndEndsWithItsOwner) {
    resetGlobals();
    Counter counter;
    auto owner = std::make_unique<Object>();
    Routine::start(owner.get(), countSlowly(&counter));
    // Counts fall at 0, 0.5 and 1 s. The owner goes before the clock reaches 1.25 s, so those due
    // at 1.5 and 2 s do not come.
    for (int frame = 0; frame < 8; ++frame) {
        if (frame == 4)
            owner.reset();
        Time::advance(0.25f);
        Routine::resumeAll();
    }
    EXPECT_EQ(counter.total, 3);
}

TEST(Fields, ReadAuthoredFormsAndNameThePlaceOfEachFault) {
    Tackle tackle;
    FieldReader reader("box");
    EXPECT_TRUE(reader.read(*parseJson(R"({"bait":"Squid","colors":["#ff000080"],"offset":2})"), tackle));
    EXPECT_EQ(toUnderlying(tackle.bait), 0x11u);
    EXPECT_EQ(tackle.colors.at(0), Color::rgb(0xFF0000, 128 / 255.f));
    EXPECT_EQ(tackle.offset, Vec2(2));
    EXPECT_EQ(enumName(Bait::Best), "Shrimp");
    EXPECT_EQ(parseEnum<Bait>("None"), Bait::None);

    // One read gathers all three faults instead of stopping at the first; 256 is one more than a
    // uint8_t holds.
    EXPECT_FALSE(reader.read(*parseJson(R"({"hooks":256,"colors":["red"],"rod":1})"), tackle));
    const std::vector<std::string> expected = {"box: hooks: expected a whole unsigned char, found 256",
                                               "box: colors[0]: expected a colour, found \"red\"",
                                               "box: unknown field \"rod\""};
    EXPECT_EQ(reader.errors(), expected);
}

TEST(FormatText, FillsPlaceholdersInEveryStyle) {
    EXPECT_EQ(formatText("{0:N0} {1:#,0} {2:D2} [{2,3}] {{{3}}}", 1234567, -1000, 7, "a"),
              "1,234,567 -1,000 07 [  7] {a}");
    // 2.5 with no decimals gives 3: the half rounds up, not to the even 2.
    EXPECT_EQ(formatText("{0} {1} {0:00.00} {2:0.000} {3:F0}", 1.5f, 2.f, 0.1f, 2.5), "1.5 2 01.50 0.100 3");
}

TEST(Strings, ConvertBetweenEncodingsAndReplaceBrokenSequences) {
    const std::string text = "aé魚🐟";
    EXPECT_EQ(toUtf16(text).size(), 5u);
    EXPECT_EQ(toUtf8(toUtf16(text)), text);
    // The byte E9 calls for two more, but the letter A follows: one replacement, and A is kept. C0
    // 80 is an overlong form and gives a single replacement.
    EXPECT_EQ(toUtf32("\xE9\x41\xC0\x80"), U"\uFFFDA\uFFFD");
}

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621355968000000000);
    const DateTime leap = *DateTime::parse("2028-02-28T23:30:00") + TimeSpan::fromHours(1);
    EXPECT_EQ(leap.format("yyyy/MM/dd HH:mm"), "2028/02/29 00:30");
    EXPECT_EQ(leap.dayOfWeek(), 2);
    EXPECT_FALSE(DateTime::parse("2027-02-30T00:00:00"));
}

TEST(Rotation, FollowsTheWorldsHandednessAndOrder) {
    EXPECT_LT(glm::distance(fromEuler(0, 90, 0) * AxisForward, AxisRight), 1e-5f);
    EXPECT_LT(glm::distance(fromEuler(90, 0, 0) * AxisForward, -AxisUp), 1e-5f);
    // Angles come back within a turn counted from 0, so -50 reads as 310.
    EXPECT_LT(glm::distance(toEuler(fromEuler(20, -50, 10)), Vec3(20, 310, 10)), 1e-3f);
    EXPECT_LT(glm::distance(lookRotation(-AxisUp) * AxisUp, AxisForward), 1e-5f);
}

}  // namespace
}  // namespace tide
