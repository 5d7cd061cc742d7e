/*
 * Fills the data tables that the fish tests read. A test describes its rows with small structs;
 * each setter writes them as JSON and loads that into the shared slot of its table. Tests must
 * call the setters before a module or cache reads the tables, and they rely on a new call
 * replacing the rows of the last one.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "engine/core/named_enum.h"
#include "framework/data/id_list.h"

namespace tide::FishTablesFixture {

// The default for every row below; tests set their modules up with the same id so that the rows
// are found.
inline constexpr uint32_t Pattern = 0x03000001;

/// A line of a timetable: kind, start, random delay, duration, and the chance of a great or key line.
struct Line {
    FishStageShadowId kind;
    int time = 0;
    int randomTime = 0;
    int duration = 10;
    int percent = 100;
    uint32_t pattern = Pattern;
};

inline void setTimetable(const std::vector<Line>& lines) {
    // Ids count up from 0 in the order of the lines, and tests name a line by that position. This
    // string is empty just for the first line, which therefore gets no leading comma; fmt prints
    // doubled braces as single ones.
    std::string rows;
    uint32_t id = 0;
    for (const auto& line : lines)
        rows += fmt::format(
            R"({}{{"id": {}, "stage_pattern_id": {}, "fish_stage_shadow_id": {}, "appear_time": {},
               "appear_random_time": {}, "appear_duration": {}, "appear_percent": {}, "appear_angle": -1}})",
            rows.empty() ? "" : ",", id++, line.pattern, rawId(line.kind), line.time, line.randomTime, line.duration,
            line.percent);
    // No lines at all still give a valid document with an empty record list.
    DataTableArcadeStageFishTime::slot().initFromJson(fmt::format(R"({{"records": [{}]}})", rows));
}

/// A species of a stage shadow kind, with its medal range.
struct Species {
    FishId id;
    FishStageShadowId kind = FishStageShadowId::NML;
    int medalMin = 4;
    int medalMax = 6;
    FishShadowId shadow = FishShadowId{0};
    FishClassId fishClass = FishClassId::SMALL;
};

inline void setSpecies(const std::vector<Species>& species) {
    // The label is the enum's own name, which lets a test look a fish up by text.
    std::string rows;
    for (const auto& fish : species)
        rows += fmt::format(
            R"({}{{"id": {}, "label": "{}", "stage_shadow_id": {}, "shadow_id": {}, "strage_medal_min": {},
               "strage_medal_max": {}, "model_scale": 1, "class_id": {}}})",
            rows.empty() ? "" : ",", rawId(fish.id), enumName(fish.id), rawId(fish.kind), rawId(fish.shadow),
            fish.medalMin, fish.medalMax, rawId(fish.fishClass));
    DataTableFish::slot().initFromJson(fmt::format(R"({{"records": [{}]}})", rows));
}

/// An entry of the pattern: its fish, weight and medal bounds (-1 keeps the fish's).
struct Entry {
    // Need not be a fish given to setSpecies(); an entry whose fish has no record is a case the
    // tests use.
    FishId fish;
    int weight = 10;
    int medalMin = -1;
    int medalMax = -1;
    uint32_t pattern = Pattern;
};

inline void setEntries(const std::vector<Entry>& entries) {
    std::string rows;
    uint32_t id = 0;
    for (const auto& entry : entries)
        rows += fmt::format(
            R"({}{{"id": {}, "stage_pattern_id": {}, "fish_id": {}, "appear_probability": {}, "strage_medal_min": {},
               "strage_medal_max": {}, "length_min": -1, "length_max": -1, "weight_min": -1, "weight_max": -1}})",
            rows.empty() ? "" : ",", id++, entry.pattern, rawId(entry.fish), entry.weight, entry.medalMin,
            entry.medalMax);
    DataTableArcadeStageFishEntry::slot().initFromJson(fmt::format(R"({{"records": [{}]}})", rows));
}

}  // namespace tide::FishTablesFixture
