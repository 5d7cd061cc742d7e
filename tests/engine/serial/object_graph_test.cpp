/*
 * Tests ObjectGraphFormat, which turns described structs into the records of .NET's binary
 * serialization and back. Stream spells the bytes out by hand, so writer and reader are each held
 * to the format and not merely to each other. Logbook and Catch are the types that makeFormat
 * registers, and their describe methods supply the member names. One test compares written bytes,
 * one reads a stream laid out differently from our own, and the last feeds in streams that must be
 * refused.
 */
#include "engine/serial/object_graph.h"

#include <gtest/gtest.h>

#include "engine/serial/time_fields.h"

namespace tide {
namespace {

struct Catch {
    int32_t grams = 5;
    std::string name = "unnamed";

    void describe(Fields& fields) { fields("grams", grams)("name", name); }
};

struct Logbook {
    // An empty optional stands for a null reference in the array.
    std::vector<std::optional<Catch>> catches;
    std::vector<std::vector<uint32_t>> flags;
    uint32_t sea = 0;
    DateTime date;
    // The default is neither zero nor a value used in the streams, so a read that leaves the
    // member alone would show.
    int64_t missing = 77;

    void describe(Fields& fields) {
        fields("catches", catches)("flags", flags)("sea", sea)("date", date)("missing", missing);
    }
};

ObjectGraphFormat makeFormat() {
    ObjectGraphFormat format("Lib");
    // The inherited entry makes date appear in the stream as "Base+date", and the enumeration
    // entry wraps sea in a record of its own, named "Sea", instead of a plain number.
    format.add<Logbook>({.name = "Logbook", .inherited = {{"date", "Base"}}, .enumerations = {{"sea", "Sea"}}});
    format.add<Catch>({"Catch"});
    return format;
}

/// Spells a stream out by hand, with the numbers of the published format.
struct Stream {
    Bytes bytes;

    // The first number is the id of the root object, which is why the roots below have id 1.
    Stream() { tags({0}).ints({1, -1, 1, 0}); }

    Stream& tags(std::initializer_list<uint8_t> values) {
        for (const uint8_t value : values)
            bytes.push_back(value);
        return *this;
    }
    Stream& ints(std::initializer_list<int32_t> values) {
        // Lowest byte first, so 258 becomes 2, 1, 0, 0 and -1 becomes four bytes of 0xFF.
        for (const int32_t value : values)
            tags({uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)});
        return *this;
    }
    Stream& texts(std::initializer_list<std::string_view> values) {
        for (const std::string_view text : values) {
            // One byte holds the length, which is the format's form only for texts shorter than
            // 128 bytes; a longer one would need further length bytes.
            bytes.push_back(uint8_t(text.size()));
            std::ranges::copy(text, std::back_inserter(bytes));
        }
        return *this;
    }
    /// A root whose one member, declared as an object, is the record that follows.
    Stream& rootWith(std::string_view member, std::string_view className = "Logbook") {
        // The root takes object id 1 and names library 2, so records that follow use ids from 3
        // up.
        return tags({5}).ints({1}).texts({className}).ints({1}).texts({member}).tags({2}).ints({2});
    }
};

TEST(ObjectGraph, WritesThePublishedRecords) {
    Logbook log{{Catch{7, "eel"}, std::nullopt, Catch{8, ""}}, {{9}}, 3, DateTime(258), -1};
    // Objects take ids 1 to 8 and the enumeration takes -9, so the library gets the next number,
    // 10. Another object in the log would shift these.
    constexpr int Library = 10;
    Stream s;
    s.tags({12}).ints({Library}).texts({"Lib"});
    s.tags({5}).ints({1}).texts({"Logbook"}).ints({5}).texts({"catches", "flags", "sea", "Base+date", "missing"});
    s.tags({4, 3, 4, 0, 0}).texts({"Catch[]"}).ints({Library}).texts({"System.UInt32[][]", "Sea"}).ints({Library});
    s.tags({13, 9}).ints({Library}).tags({9}).ints({2}).tags({9}).ints({7});
    s.tags({5}).ints({-9}).texts({"Sea"}).ints({1}).texts({"value__"}).tags({0, 15}).ints({Library, 3});
    // Two 64-bit values, low half first: the date's 258 ticks, then -1 for missing.
    s.ints({258, 0, -1, -1});
    s.tags({7}).ints({2}).tags({0}).ints({1, 3}).tags({4}).texts({"Catch"}).ints({Library});
    s.tags({9}).ints({3}).tags({10, 9}).ints({5});
    s.tags({5}).ints({3}).texts({"Catch"}).ints({2}).texts({"grams", "name"}).tags({0, 1, 8}).ints({Library, 7});
    s.tags({6}).ints({4}).texts({"eel"});
    // The second Catch does not repeat its member list: it has id 5, takes its class from object
    // 3, and goes straight on to its 8 grams.
    s.tags({1}).ints({5, 3, 8}).tags({6}).ints({6}).texts({""});
    s.tags({7}).ints({7}).tags({1}).ints({1, 1}).tags({7, 15, 9}).ints({8});
    s.tags({15}).ints({8, 1}).tags({15}).ints({9}).tags({11});
    EXPECT_EQ(makeFormat().write(log), s.bytes);
}

TEST(ObjectGraph, ReadsWhatAStandardWriterMakes) {
    Stream s;
    s.tags({12}).ints({2}).texts({"Another, Version=1.0.0.0"});
    // Another order, one member missing, and three unknown: a character, a decimal and a foreign object.
    s.tags({5}).ints({1}).texts({"Logbook"}).ints({7});
    // The members unknown to Logbook must still be read at their exact length, or everything after
    // them would be misread.
    s.texts({"letter", "date", "price", "sea", "stranger", "flags", "catches"}).tags({0, 0, 0, 4, 2, 3, 4});
    s.tags({3, 13, 5}).texts({"Sea"}).ints({2}).texts({"System.UInt32[][]", "Catch[]"}).ints({2, 2});
    s.tags({0xE9, 0xAD, 0x9A}).ints({1000, INT32_MIN}).texts({"1.25"});  // The date is marked as local time.
    s.tags({5}).ints({-3}).texts({"Sea"}).ints({1}).texts({"value__"}).tags({0, 15}).ints({2, -1});
    s.tags({9}).ints({4}).tags({9}).ints({5}).tags({9}).ints({6});
    // The foreign object's second member points back at the root, object 1. Such a loop is
    // harmless here because nothing reads the object into a Logbook.
    s.tags({4})
        .ints({4})
        .texts({"System.Version"})
        .ints({2})
        .texts({"a", "b"})
        .tags({2, 2, 8, 8})
        .ints({1})
        .tags({9})
        .ints({1});
    // The first and third elements refer to the same array, object 7, and the second is null. They
    // are read as two separate copies with an empty vector between them.
    s.tags({7}).ints({5}).tags({1}).ints({1, 3}).tags({7, 15, 9}).ints({7}).tags({10, 9}).ints({7});
    // Both kinds of null run, a repeated class record, and a string that two objects share.
    s.tags({7}).ints({6}).tags({0}).ints({1, 304}).tags({4}).texts({"Catch"}).ints({2});
    // One reference, a run of 2 nulls, another reference and a run of 300 nulls make 1 + 2 + 1 +
    // 300 = 304 elements, with the catches at 0 and 3.
    s.tags({9}).ints({8}).tags({13, 2, 9}).ints({9}).tags({14}).ints({300});
    s.tags({15}).ints({7, 2}).tags({15}).ints({4, 5});
    // A library may be declared just before the first record that needs it, not only at the head
    // of the stream.
    s.tags({12}).ints({11}).texts({"Late"});
    // Members come in another order than in Catch, and grams is only 16 bits wide here: the bytes
    // 0xFE, 0xFF must widen to -2, not to 65534.
    s.tags({5}).ints({8}).texts({"Catch"}).ints({2}).texts({"name", "grams"}).tags({1, 0, 7}).ints({11});
    s.tags({6}).ints({10}).texts({"ray"}).tags({0xFE, 0xFF});
    s.tags({1}).ints({9, 8}).tags({9}).ints({10}).tags({40, 0});
    // Bytes after the end record are ignored.
    s.tags({11, 0, 0, 0});

    Logbook log;
    ASSERT_TRUE(makeFormat().read(s.bytes, log));
    EXPECT_EQ(log.date.ticks(), 1000);
    EXPECT_EQ(log.sea, 0xFFFFFFFF);
    // A member that the stream lacks becomes zero; it does not keep its 77.
    EXPECT_EQ(log.missing, 0);
    EXPECT_EQ(log.flags, (std::vector<std::vector<uint32_t>>{{4, 5}, {}, {4, 5}}));
    ASSERT_EQ(log.catches.size(), 304u);
    EXPECT_EQ(std::ranges::count_if(log.catches, [](const auto& c) { return c.has_value(); }), 2);
    EXPECT_EQ(log.catches[0].value().grams, -2);
    EXPECT_EQ(log.catches[3].value().grams, 40);
    EXPECT_EQ(log.catches[3].value().name, "ray");
}

TEST(ObjectGraph, RefusesHostileStreams) {
    Stream deep;
    deep.rootWith("unknown");
    // Each array holds only the next one, almost 50,000 levels down. A reader that called itself
    // for each level without a limit could run out of stack, even though the member is unknown.
    for (int id = 3; id < 50'000; ++id)
        deep.tags({16}).ints({id, 1});

    // A thousand references to one array of a thousand: small on disk, a million values once copied.
    Stream copies;
    copies.rootWith("flags").tags({16}).ints({3, 1000});
    for (int i = 0; i < 1000; ++i)
        copies.tags({9}).ints({4});
    copies.tags({16}).ints({4, 1000}).tags({14}).ints({1000});

    // Lengths are chosen to cost few bytes: the huge array is filled by a single null run, and the
    // huge string claims 2^31 - 1 bytes but brings none. The number that does not fit is 2^32, one
    // more than sea can hold. The null run past the end puts 3 nulls into 2 places.
    const std::pair<const char*, Stream> cases[] = {
        {"a foreign root", Stream().rootWith("catches", "System.Process").tags({10})},
        {"a foreign member",
         Stream().rootWith("catches").tags({16}).ints({3, 1}).tags({4}).ints({4}).texts({"X"}).ints({0})},
        {"a member of the wrong type", Stream().rootWith("sea").tags({6}).ints({3}).texts({"deep"})},
        {"a number that does not fit", Stream().rootWith("sea").tags({8, 9}).ints({0, 1})},
        {"a cycle", Stream().rootWith("flags").tags({16}).ints({3, 1}).tags({9}).ints({3})},
        {"a dangling reference", Stream().rootWith("catches").tags({9}).ints({99})},
        {"an id used twice", Stream().rootWith("unknown").tags({6}).ints({1}).texts({"x"})},
        {"an unknown class record", Stream().rootWith("unknown").tags({1}).ints({3, 99})},
        {"a huge array", Stream().rootWith("catches").tags({16}).ints({3, INT32_MAX}).tags({14}).ints({INT32_MAX})},
        {"a negative length", Stream().rootWith("flags").tags({15}).ints({3, -1}).tags({2})},
        {"a huge string", Stream().rootWith("unknown").tags({6}).ints({3}).tags({0xFF, 0xFF, 0xFF, 0xFF, 7})},
        {"a null run past the end", Stream().rootWith("catches").tags({16}).ints({3, 2}).tags({13, 3})},
        {"deep nesting", deep.tags({10})},
        {"many copies", copies},
    };
    Logbook log;
    // A plain root with a null member must be accepted, which shows that the refusals below do not
    // come from the way rootWith builds its record.
    ASSERT_TRUE(makeFormat().read(Stream().rootWith("catches").tags({10, 11}).bytes, log));
    // The pair is copied, so the end record can be appended to a stream out of the constant table.
    for (auto [what, stream] : cases)
        EXPECT_FALSE(makeFormat().read(stream.tags({11}).bytes, log)) << what;
}

}  // namespace
}  // namespace tide
