// content/sound/ -> the sound archive: a cue sheet for each sheet of `MwSoundData`, and the sounds that they name.

#include <fmt/format.h>

#include "bake/bake.h"
#include "bake/sound/effect_book.h"
#include "bake/sound/orchestra.h"
#include "data/sound/mw_sound_data.h"
#include "engine/audio/sound_file.h"

namespace tide::bake {
namespace {

const std::string Archive = "Sound/Sound.pak/";

// Decibels, as `Wave::loudness` measures them. Music lies under everything else.
constexpr float MusicLoudness = -23;
constexpr float FanfareLoudness = -15;
constexpr float EffectLoudness = -17;

std::vector<RecipeLine> readRecipes(Job& job, const std::string& suffix, const std::shared_ptr<RecipeErrors>& errors) {
    std::vector<RecipeLine> lines;
    for (const std::string& source : job.find("sound", suffix))
        std::ranges::move(RecipeLine::parse(job.read(source), source, errors), std::back_inserter(lines));
    return lines;
}

std::string tuneFile(const std::string& name) {
    return "Sound/Tunes/" + name + ".ogg";
}

/// Masters and encodes a wave, then listens to the file as the game will decode it.
void writeSound(Job& job, const std::string& file, Wave wave, float decibels, bool isLoop) {
    wave.master(decibels, isLoop);
    const auto bytes =
        std::make_shared<const std::vector<uint8_t>>(encodeVorbis(wave.samples, wave.channels, SampleRate));
    const auto reader = SoundReader::open(bytes);
    const Wave decoded{wave.channels, reader ? reader->read(reader->frameCount()) : std::vector<float>{}};
    if (const std::string fault = decoded.findFault(decibels, isLoop); !fault.empty())
        job.error("sound", stemOf(file), fault);
    job.write(Archive + file, *bytes);
}

void bakeTune(Job& job, const Score& score, const std::string& name) {
    if (const std::optional<Wave> wave = perform(score))
        writeSound(job, tuneFile(name), *wave, score.isLoop ? MusicLoudness : FanfareLoudness, score.isLoop);
    else
        job.error(fmt::format("cannot read {} (package fluid-soundfont-gm)", SoundFontPath));
}

/// Bakes the cue's sound unless it is a tune, and answers its entry in the sheet.
Value bakeCue(Job& job, const EffectBook& effects, const Score::Book& tunes, const std::string& cue) {
    Value entry;
    entry.set("name", cue);
    const EffectBook::Recipe* recipe = tunes.contains(cue) ? nullptr : effects.find(cue);
    const std::string tune = recipe ? recipe->head.text("tune") : cue;
    if (tunes.contains(tune)) {
        entry.set("file", tuneFile(tune));
        entry.set("loop", !tunes.at(tune).front().has("once"));
    } else if (recipe && tune.empty()) {
        const std::string file = "Sound/Effects/" + cue + ".ogg";
        const float decibels = EffectLoudness + recipe->head.number("level", 0);
        writeSound(job, file, effects.render(*recipe, cue), decibels, recipe->isLoop());
        entry.set("file", file);
        entry.set("loop", recipe->isLoop());
    } else {
        job.error("sound", cue, "this cue has no sound and no tune");
    }
    return entry;
}

void bakeSheet(Job& job, MwSoundData::CueSheet sheet) {
    const auto errors = std::make_shared<RecipeErrors>();
    const EffectBook effects(readRecipes(job, ".sfx", errors));
    const Score::Book tunes = Score::readBook(readRecipes(job, ".tune", errors));
    Value cues;
    for (const std::string_view cue : MwSoundData::getCueNames(sheet))
        cues.push(bakeCue(job, effects, tunes, std::string(cue)));
    const FwMwDef::SoundCategory category = MwSoundData::convCueSheetToCategory(sheet);
    Value file;
    file.set("category", toUnderlying(category));
    file.set("bus", FwMwDef::getCategoryVolumeBusName(category));
    file.set("cues", std::move(cues));

    // The voices have no words, so every language's sheet names the same sounds.
    job.writeJson(Archive + MwSoundData::getCueSheetStem(sheet) + ".acb", file);
    if (MwSoundData::isLocalized(sheet))
        job.writeJson(Archive + MwSoundData::getCueSheetStem(sheet) + "_en.acb", file);
    reportRecipeErrors(job, *errors);
}

/// Everything that shapes a tune, so that editing one does not render the others again.
std::string textOf(const Score::Book& book, const std::string& name, int depth = 0) {
    std::string text;
    for (const RecipeLine& line : book.at(name)) {
        text += fmt::format("{} {}", line.verb(), fmt::join(line.words(), " "));
        for (const auto& [key, value] : line.options())
            text += fmt::format(" {}={}", key, value);
        if (line.verb() == "use" && !line.words().empty() && book.contains(line.words().front()) && depth < 4)
            text += textOf(book, line.words().front(), depth + 1);
        text += '\n';
    }
    return text;
}

void planTunes(Plan& plan) {
    const auto errors = std::make_shared<RecipeErrors>();
    const Score::Book book = Score::readBook(readRecipes(plan.reader(), ".tune", errors));
    for (const auto& entry : book) {
        if (entry.second.front().verb() != "tune")
            continue;
        const std::string& name = entry.first;
        const auto bake = [name, score = Score::compose(book, name)](Job& job) { bakeTune(job, score, name); };
        plan.add("sound/" + name, bake, textOf(book, name));
    }
    reportRecipeErrors(plan.reader(), *errors);
}

void planSounds(Plan& plan) {
    planTunes(plan);
    for (const MwSoundData::CueSheet sheet : MwSoundData::allCueSheets()) {
        plan.add(
            fmt::format("sound/{}", MwSoundData::getCueSheetName(sheet)), [sheet](Job& job) { bakeSheet(job, sheet); },
            fmt::format("{}", fmt::join(MwSoundData::getCueNames(sheet), " ")));
    }
    plan.add("sound/buses.json",
             [](Job& job) { job.writeJson(Archive + "Sound/SOUND.acf", job.readJson(job.name())); });
}

const Step sounds("sound", Stage::Sources, planSounds,
                  {.sources = {"tools/bake/recipe_text.cpp", "src/engine/audio/sound_file.cpp"}});

}  // namespace
}  // namespace tide::bake
