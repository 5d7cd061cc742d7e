/*
 * Feeds small table and text sources through parsing, building and rule checks, and compares the
 * records or the messages that come out. Built does the parsing and building for the table tests,
 * collecting the errors of both in one list. checkTables then sorts what it finds into faults,
 * which are rows that contradict each other, and gaps, which are things still missing. The text
 * sources follow the same path with their own parser and builder, and one test runs the whole bake
 * step to see when gaps become errors.
 */
#include <gmock/gmock.h>

#include "bake/bake_fixture.h"
#include "bake/tables/table_check.h"
#include "engine/serial/json.h"

namespace tide::bake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Messages = std::vector<std::string>;

// Flattens each error to "file:line: message", so that a test can match the place and the wording
// in one string.
Messages messagesOf(const SourceErrors& errors) {
    Messages messages;
    for (const auto& [place, message] : errors)
        messages.push_back(fmt::format("{}:{}: {}", place.file, place.line, message));
    return messages;
}

// Parses the given texts as files named a, b and so on, which is where the "a:2:" in the expected
// messages comes from. All files are parsed before the tables are built, because rows may refer to
// symbols of a later file. Errors do not stop it, so a test that reads the tables first asserts
// that there are none.
struct Built {
    explicit Built(std::initializer_list<std::string_view> files) {
        TableSources sources;
        char name = 'a';
        for (const std::string_view text : files)
            sources.parse({name++}, text, errors);
        tables = buildTables(sources, errors);
    }

    // Returns one field of all records in their built order, which may differ from the order of
    // the source. An unknown table name throws from at.
    std::vector<int64_t> column(const std::string& table, std::string_view key) const {
        std::vector<int64_t> values;
        for (const Value& row : tables.at(table).file["records"].items())
            values.push_back(row[key].asInteger());
        return values;
    }

    SourceErrors errors;
    BuiltTables tables;
};

TEST(TableSource, TakesACellFromTheRowThenItsModelThenDefaultsThenPresets) {
    const Built built({R"(table arcade_rod
        default cost=7
        columns id cost name
        Normal 3 "A \"fine\" rod | 1..2"  # A comment.
        Super  -
        Ultra like=Normal is_used=false)",
                       "table arcade_rod\npreset cost=9 is_used=true\nname=Spare"});

    ASSERT_THAT(messagesOf(built.errors), IsEmpty());
    // Normal states 3 itself, the dash of Super falls to the default 7, and Ultra copies 3 from
    // Normal. Spare stands in the second file, where the first file's default does not reach, and
    // gets 9 from the preset.
    EXPECT_THAT(built.column("arcade_rod", "cost"), ElementsAre(3, 7, 3, 9));
    // Spare names no id and is given 0x4000002, the number that the named members leave free,
    // although its row comes last.
    EXPECT_THAT(built.column("arcade_rod", "id"), ElementsAre(0x4000000, 0x4000001, 0x4000003, 0x4000002));
    // Quotes keep | and .. as plain text, where they would otherwise expand the row into several.
    // The fields are written in the table's order, with name before cost, not in the order of the
    // columns line.
    EXPECT_EQ(writeJson(built.tables.at("arcade_rod").file["records"][size_t{2}]),
              R"({"id":67108867,"label":"Ultra","name":"A \"fine\" rod | 1..2","cost":3,"is_used":false})");
}

TEST(TableSource, ExpandsListsInStepAndRangesAcross) {
    // The two lists advance together, giving the pairs Sango with 5 and Ruins+1 with 8. The range
    // multiplies them, so levels 1 and 2 each get both pairs: four rows, not eight.
    const Built built({"table ingame_mission\nstage_level=1..2 stage_id=Sango|Ruins+1 get_medal=5|8"});

    EXPECT_THAT(built.column("ingame_mission", "stage_level"), ElementsAre(1, 1, 2, 2));
    // Ruins+1 is the id of Ruins plus one: 0x3020000 becomes 0x3020001.
    EXPECT_THAT(built.column("ingame_mission", "stage_id"), ElementsAre(0x3000000, 0x3020001, 0x3000000, 0x3020001));
    EXPECT_THAT(built.column("ingame_mission", "get_medal"), ElementsAre(5, 8, 5, 8));
}

TEST(TableSource, JoinsFilesBySymbolAndSortsTimetables) {
    // The first file uses @b and @a before the second defines them, and its timetable row is the
    // later one.
    const Built built(
        {"table fish_performance_fish_se\nperformance_fish_id=@b|@a\n"
         "table arcade_stage_fish_time\nstage_pattern_id=Sango appear_time=30",
         "table fish_performance_fish\nid=@b|@a\n"
         "table arcade_stage_fish_time\nstage_pattern_id=Sango appear_time=10"});

    // The numbers behind the symbols are free to change. What counts is that they differ from each
    // other and are the same wherever a symbol is used.
    const auto parts = built.column("fish_performance_fish", "id");
    EXPECT_NE(parts[0], parts[1]);
    EXPECT_EQ(built.column("fish_performance_fish_se", "performance_fish_id"), parts);
    EXPECT_THAT(built.column("arcade_stage_fish_time", "appear_time"), ElementsAre(10, 30));
}

TEST(TableSource, NamesTheLineOfWhatItCannotRead) {
    // Each source must give exactly one error, so a mistake may not set off others after it. The
    // value 65536 is one more than an unsigned 16-bit field can hold.
    const std::pair<std::string_view, const char*> cases[] = {
        {"table rods", "a:1: the game has no table rods"},
        {"table arcade_rod\nprice=3", "a:2: table arcade_rod: there is no field price"},
        {"table arcade_rod\nid=Bamboo", "id must be a member of ArcadeRodId"},
        {"table arcade_rod\nNormal", "has no column"},
        {"table arcade_rod\nid=Normal|Super cost=1|2|3", "equally long"},
        {"table arcade_rod\nname=\"open", "not closed"},
        {"table user_rank_empirical_value\nneedful_empirical_value=65536", "fits the field"},
        {"table arcade_tips\ntext_id=Tips_Nothing", "a text label"},
        {"table arcade_stage\nname_text_label=Stage_Moon", "a text label"},
    };
    for (const auto& [source, message] : cases)
        EXPECT_THAT(messagesOf(Built({source}).errors), ElementsAre(HasSubstr(message))) << source;
}

/// A stage with a monster, its presentation, and the rows that these lean on.
constexpr std::string_view kMonsterStage = R"(
table fish
id=shrk00 class_id=MONSTER stage_shadow_id=MONS strage_medal_min=100 strage_medal_max=200 model_scale=1
table arcade_stage_pattern
id=Sango
table arcade_stage_fish_entry
preset length_min=-1 length_max=-1 weight_min=-1 weight_max=-1 strage_medal_min=-1 strage_medal_max=-1
stage_pattern_id=Sango fish_id=shrk00 appear_probability=1
table arcade_stage_fish_time
stage_pattern_id=Sango fish_stage_shadow_id=MONS|EXTENSION|END appear_time=60|90|120 appear_duration=30|0|0
table fish_performance_stage
id=@show stage_id=Sango length=5
table fish_performance_fish
id=@shark fish_id=shrk00
table fish_performance_stage_fish
performance_stage_id=@show performance_fish_id=@shark timing=1
table fish_performance_fish_command
performance_fish_id=@shark timing=4 performance_fish_command_type_id=SetMonsterMission
table arcade_fishbook_fish
category_id=Sango fish_id=shrk00 get_num_bronze=1 get_num_silver=2 get_num_gold=3
)";

TEST(TableRules, RefuseRowsThatWouldHangOrCrashTheGame) {
    // The stage must be faultless by itself, so that a fault in the cases below can be put down to
    // the added rows.
    EXPECT_THAT(messagesOf(checkTables(Built({kMonsterStage}).tables).faults), IsEmpty());

    // Each source is a second file on top of the monster stage and breaks one of its relations. In
    // the first, @early at timing 0 comes before @shark at timing 1, but the SetMonsterMission
    // command belongs to @shark, so the show's earliest fish has none. In the crown case 1, 5, 5
    // fails because the last step does not rise.
    const std::pair<std::string_view, const char*> cases[] = {
        {"table fish_performance_stage_fish\nperformance_stage_id=@show performance_fish_id=@early timing=0",
         "table fish_performance_stage, row @show: its earliest fish must have a SetMonsterMission"},
        {"table arcade_stage_pattern\nid=Sango", "b:2: table arcade_stage_pattern, row Sango: its id is already taken"},
        {"table arcade_stage_fish_time\nstage_pattern_id=Sango fish_stage_shadow_id=GMONS", "says MONS"},
        {"table arcade_stage_fish_time\nstage_pattern_id=Sango fish_stage_shadow_id=GREAT appear_time=70",
         "come first"},
        {"table arcade_stage_fish_entry\nstage_pattern_id=Sango fish_id=shrk00 strage_medal_max=50",
         "above its maximum"},
        {"table fish\nid=akae00 model_scale=1", "at least one medal"},
        {"table fish_shadow\nid=NML", "speed weights"},
        {"table fish_class\nid=NORMAL", "read by position"},
        {"table fish_class\nid=SMALL hit_class_id=MONSTER", "must suit is_monster"},
        {"table arcade_fish_battle_time\nfish_battle_time_type_id=Min|Max time=5 percent=1", "above every Min"},
        {"table arcade_rod\nid=Normal|Super cost=5|3 is_used=true", "row Super: its cost"},
        {"table shop_stage_level_fish\nstage_level_id=Sango01", "would never appear"},
        {"table arcade_fishbook_fish\nget_num_bronze=1 get_num_silver=5 get_num_gold=5", "each crown"},
        {"table arcade_fishbook_category\nid=Sango\ntable arcade_fishbook_fish\ncategory_id=Sango",
         "pages hold 0 fish"},
        {"table shop_stage_level_type\nid=Sango01 stage_id=Sango level=1 default_open=true\n"
         "table shop_stage_level_fish\nstage_level_id=Sango01 fish_id=shrk00",
         "a first level brings no fish"},
        {"table shop_stage_level_type\nid=Sango02 stage_id=Sango level=2", "row Sango02: a level above the first"},
        {"table shop_stage_level_type\nid=Ruins02 stage_id=Ruins level=2\n"
         "table shop_stage_level_fish\nstage_level_id=Ruins02 fish_id=shrk00",
         "table arcade_fishbook_fish, row 0: no stage can bring this fish"},
        {"table fish\nid=nple00 class_id=GREAT stage_shadow_id=GREAT strage_medal_min=1 strage_medal_max=2\n"
         "table arcade_stage_fish_entry\nstage_pattern_id=Sango fish_id=nple00\n"
         "table arcade_stage_fish_time\nstage_pattern_id=Sango fish_stage_shadow_id=GREAT appear_duration=9\n"
         "table arcade_fishbook_fish\ncategory_id=Sango fish_id=nple00 get_num_bronze=1 get_num_silver=2 "
         "get_num_gold=3",
         "row 1: no stage can bring this fish"},
        {"table fish\nid=kakr00 class_id=NORMAL stage_shadow_id=NML strage_medal_min=1 strage_medal_max=2\n"
         "table arcade_stage_fish_entry\nstage_pattern_id=Sango fish_id=kakr00\n"
         "table arcade_fishbook_bonus\ncategory_id=Sango stage_id=Sango",
         "the book must hold the fish of its stage's first pattern: kakr00 only in the stage"},
        {"table arcade_stage_fish_entry\nstage_pattern_id=Sango fish_id=shrk00", "lists this fish already"},
        {"table arcade_dailymission\nwork_category=Item machine_level=NORMAL00", "those before it"},
        {"table help\nid=Mobile_Home|Mobile_FishingGuide", "save_index is already taken"},
        {"table fish_performance_stage_se\nse_id=bgm_title", "must name a sound effect"},
        {"table particle\nid=Rod_In res_name=x", "its group has no row"},
    };
    for (const auto& [source, message] : cases) {
        const Built built({kMonsterStage, source});
        // The rows must be readable, or the message would come from the parser or builder and not
        // from the rule under test.
        ASSERT_THAT(messagesOf(built.errors), IsEmpty()) << source;
        // Contains is enough here, since one bad row may break several rules at once.
        EXPECT_THAT(messagesOf(checkTables(built.tables).faults), Contains(HasSubstr(message))) << source;
    }
}

TEST(TableRules, WantSpareMissionsOfDifferentTypes) {
    // Opens one stage level and fills its first mission slot with two FishNum rows, from
    // condition_num=1..2. The second slot comes from the caller, whose rows name no stage and rely
    // on the preset of the first file.
    const auto gapsWith = [](std::string_view secondSlot) {
        const Built built(
            {"table shop_stage_level_type\nid=Sango01 stage_id=Sango level=1 default_open=true\n"
             "table ingame_mission\npreset stage_id=Sango stage_level=1\ntype=FishNum condition_num=1..2",
             secondSlot});
        return messagesOf(checkTables(built.tables).gaps);
    };
    const auto lacksMissions = Contains(HasSubstr("two ingame_mission rows"));

    EXPECT_THAT(gapsWith("table ingame_mission\nlevel=1 type=FishNum|TotalWeight"), lacksMissions);
    // FishClass is no better than FishNum here: beside a FishNum mission, TotalWeight would be the
    // only usable one left, with no spare. The last case offers two types that both differ.
    EXPECT_THAT(gapsWith("table ingame_mission\nlevel=1 type=FishClass|TotalWeight"), lacksMissions);
    EXPECT_THAT(gapsWith("table ingame_mission\nlevel=1 type=TotalWeight|SuccessContinueNum"), Not(lacksMissions));
}

TEST(TableRules, WantTheAssetsThatRowsName) {
    const Built built({"table fish_motion\nid=Sshrk|sml"});
    // The asset is listed in lower case while the row says Sshrk, so the match must ignore case.
    // The other motion has no asset and must be named as a gap.
    const auto gaps = messagesOf(checkTables(built.tables, {"download/_res_/model/animation/sshrk_abpack"}).gaps);

    EXPECT_THAT(gaps, Contains(HasSubstr("animation/sml_abpack")));
    EXPECT_THAT(gaps, Not(Contains(HasSubstr("sshrk"))));
}

using TableStep = BakeTest;

TEST_F(TableStep, RefusesMissingRowsOnceTheContentIsCalledFinished) {
    // The word unfinished in a table file turns missing rows from bake errors into lines of a
    // report, so that work on the content can go on.
    author("tables/a.table", "unfinished");
    bake({"table rules"});
    EXPECT_THAT(baked("reports/missing_rows.txt").value_or(""), HasSubstr("table mobile: needs exactly one row"));

    // Overwriting the file takes the word away, and the same missing row now fails the bake.
    author("tables/a.table", "");
    EXPECT_THAT(bake({"table rules"}).errors, Contains(HasSubstr("table mobile: needs exactly one row")));
}

TEST(TextSource, DerivesIdsAndDealsOutTheLanguages) {
    // Texts on one line go in the order en, ja, ko, zhs, zht, and a single text serves all
    // languages. In the indented form each line begins with its language, and {0:N0} counts as the
    // same argument as {0}.
    TextSources sources;
    SourceErrors errors;
    sources.parse("a",
                  "Sys_Yes | Yes | はい | 예 | 是 | 是\nUi_Mark | \\s!\\_a\\+b\\n\n"
                  "Mobile_Home\n  en a|b\n  en {0}\n  ja {0}\n  ko {0}\n  zhs {0}\n  zht {0:N0}",
                  errors);
    const BuiltTables tables = buildTextTables(sources, errors);

    ASSERT_THAT(messagesOf(errors), IsEmpty());
    // The table name carries the language as a prefix, while the English table has none. 17039363
    // is 0x1040003, derived from the label.
    EXPECT_EQ(writeJson(tables.at("ja_text_game_system").file),
              R"({"records":[{"id":17039363,"label":"Sys_Yes","text":"はい"}]})");
    const auto& mobile = tables.at("text_game_mobile").file["records"].items();
    // Two en lines are joined by a line break, and in this form | is ordinary text. The record
    // comes before Ui_Mark although it was written after it.
    EXPECT_EQ(mobile.at(0)["text"].asString(), "a|b\n{0}");
    // The escapes stand for characters that are hard to see in a source: \s a space, \_ a no-break
    // space, \+ a word joiner and \n a line break.
    EXPECT_EQ(mobile.at(1)["text"].asString(), " !\u00A0a\u2060b\n");
    EXPECT_EQ(mobile.at(1)["id"].asInteger(), 0x11B021A);
}

TEST(TextSource, RefusesWhatAPlayerWouldSeeGoWrong) {
    // Four texts are refused, as the fifth language would be left without one. In the second case
    // ko asks for {1} where the rest use {0}. A repeated label is reported at its second place and
    // names the first.
    const std::pair<std::string_view, const char*> cases[] = {
        {"Sys_Yes | a | b | c | d", "a:1: Sys_Yes has no text in zht"},
        {"Sys_Yes | {0} | {0} | {1} | {0} | {0}", "other {n} arguments in ko"},
        {"Sys_Yes | a\nSys_Yes | b", "a:2: Sys_Yes is already given in a:1"},
        {"Mobile_Title_UserName_DefaultName | a | b | | d | e", "may not be empty"},
        {"Sys_Yse | a", "in no label list"},
        {"Sys_Yes | a\n  fr oui", "begins with en"},
    };
    for (const auto& [source, message] : cases) {
        // Fresh sources for each case, or Sys_Yes would count as already given from the second
        // case on.
        TextSources sources;
        SourceErrors errors;
        sources.parse("a", source, errors);
        buildTextTables(sources, errors);
        EXPECT_THAT(messagesOf(errors), ElementsAre(HasSubstr(message))) << source;
    }
}

}  // namespace
}  // namespace tide::bake
