// content/movies/NAME.sea -> one looping movie for each of its forms, in the movie archive.

#include "bake/bake.h"
#include "bake/movie/sea_film.h"
#include "bake/movie/theora_writer.h"

namespace tide::bake {
namespace {

constexpr int FramesPerSecond = 30;
constexpr int LoopFrames = 5 * FramesPerSecond;

// Reads the recipe anew, so `formLine` must index the same list of lines that `planMovies` walked.
void bakeForm(Job& job, const std::string& source, size_t formLine, const std::string& movie) {
    const auto errors = std::make_shared<RecipeErrors>();
    const std::vector<RecipeLine> recipe = RecipeLine::parse(job.read(source), source, errors);
    painting::SeaFilm film(painting::SeaBed::build(recipe, stemOf(source)), recipe[formLine]);
    // Checked only after the film is built, so that errors from building it are included, and
    // before the long work of encoding.
    if (reportRecipeErrors(job, *errors))
        return;

    const std::vector<uint8_t> file = encodeTheora(
        LoopFrames, FramesPerSecond, [&](int frame) -> const auto& {
            // Runs from 0 to 149/150: a frame at 1 would repeat the first and make the loop
            // stutter.
            return film.frameAt(static_cast<float>(frame) / LoopFrames);
        });
    if (file.empty())
        return job.error(source, movie, "the movie could not be encoded");
    job.write("Movie/Movie.pak/Movie/" + movie + ".usme", file);
}

void planMovies(Plan& plan) {
    for (const std::string& source : plan.find("movies", ".sea")) {
        // Errors found here are dropped, as `bakeForm` parses the file again and reports them.
        const auto recipe = RecipeLine::parse(plan.reader().read(source), source, std::make_shared<RecipeErrors>());
        for (size_t line = 0; line < recipe.size(); ++line) {
            if (recipe[line].verb() != "form")
                continue;
            // A form is baked as <file>_<form>, unless it names the movie that the game asks for itself.
            const std::vector<std::string>& names = recipe[line].words();
            // For reef.sea, a form with the first word `wide` becomes reef_wide, and one with no
            // words just reef.
            const std::string movie =
                recipe[line].text("movie", stemOf(source) + (names.empty() ? "" : "_" + names.front()));
            plan.add("movies/" + movie, [=](Job& job) { bakeForm(job, source, line, movie); });
        }
    }
}

const Step movies("movies", Stage::Sources, planMovies, {.sources = {"tools/bake/recipe_text.cpp"}});

}  // namespace
}  // namespace tide::bake
