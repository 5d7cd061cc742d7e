/*
 * Checks that a dictionary kept in storage as parallel lists rebuilds its table from them and that
 * what it writes loads back the same. Stored JSON goes through the field reader into the lists,
 * and a separate step turns those into the table that lookups use. Lists and table are separate
 * state, so OnBeforeSerialize comes before the fields are read out and OnAfterDeserialize after
 * they are filled.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/serial/field_values.h"
#include "engine/serial/json.h"
#include "framework/util/serializable_dictionary.h"

namespace tide {
namespace {

using Dictionary = SerializableDictionary<std::string, std::string>;

Dictionary loaded(std::string_view json) {
    Dictionary dictionary;
    FieldReader reader("dictionary");
    EXPECT_TRUE(reader.readFields(*parseJson(json), Fields::of(dictionary))) << json;
    dictionary.OnAfterDeserialize();
    return dictionary;
}

TEST(SerializableDictionary, BuildsItsTableFromTheStoredLists) {
    // Keys and values pair by position. The second "a" overwrites the first, so it ends as "3";
    // keys beyond the last value get an empty string; m_deletes holds positions, so 1 drops "b"
    // while 7 and -1 match nothing.
    const struct {
        const char* json;
        std::vector<std::pair<std::string, std::string>> expected;
    } cases[] = {
        {R"({"m_keys": ["a", "b", "a"], "m_values": ["1", "2", "3"]})", {{"a", "3"}, {"b", "2"}}},
        {R"({"m_keys": ["a", "b", "c"], "m_values": ["1"]})", {{"a", "1"}, {"b", ""}, {"c", ""}}},
        {R"({"m_keys": ["a", "b"], "m_values": ["1", "2"], "m_deletes": [1, 7, -1]})", {{"a", "1"}}},
        {R"({"m_keys": [], "m_values": []})", {}},
    };
    for (const auto& c : cases) {
        const Dictionary dictionary = loaded(c.json);
        EXPECT_EQ(std::vector(dictionary.begin(), dictionary.end()),
                  (std::vector<std::pair<const std::string, std::string>>(c.expected.begin(), c.expected.end())))
            << c.json;
    }
}

TEST(SerializableDictionary, StoresWhatItHoldsAndLoadsItBack) {
    Dictionary dictionary;
    EXPECT_TRUE(dictionary.Add("reef", "Pf_Reef"));
    EXPECT_FALSE(dictionary.Add("reef", "Pf_Other")) << "a key that is there keeps its value";
    dictionary["wreck"] = "Pf_Wreck";
    // Without this step toValue would read lists that do not yet hold the two entries.
    dictionary.OnBeforeSerialize();
    const Value stored = toValue(dictionary);
    const Dictionary again = loaded(writeJson(stored));
    std::string value;
    EXPECT_TRUE(again.TryGetValue("reef", value));
    EXPECT_EQ(value, "Pf_Reef");
    EXPECT_EQ(again.Keys(), (std::vector<std::string>{"reef", "wreck"}));
    EXPECT_FALSE(again.ContainsKey("ruins"));

    Dictionary empty;
    empty.OnBeforeSerialize();
    empty.OnAfterDeserialize();
    EXPECT_EQ(empty.Count(), 0);
    const ReadOnlyInspectorSerializableDictionary<int, int> shown;
    EXPECT_FALSE(shown.IsReadOnly());
    EXPECT_TRUE(shown.IsReadOnlyInspector());
}

}  // namespace
}  // namespace tide
