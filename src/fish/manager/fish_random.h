#pragma once

#include <cstdint>
#include <span>

namespace tide {

/// The one stream of chance behind the fish: which pattern a stage takes, when its timetable lines start, which fish
/// come where, how they swim, and every notice, bite and catch lottery. Seeded once a stage, so that a stage with the
/// same seed and the same casts plays the same way. Unseeded, it draws from the shared generator.
class FishRandom {
public:
    static void setSeed(int32_t seed);
    /// Later draws use the shared generator.
    static void unsetSeed();
    static bool isSeeded();

    /// [0, |max|).
    static int32_t random(int32_t max);
    /// [min, max) for max > min.
    static int32_t random(int32_t min, int32_t max) { return min + random(max - min); }
    /// |max| times a number in [0, 1).
    static float random(float max);
    static float random(float min, float max) { return min + random(max - min); }
};

// The draws that the fish manager makes of the stream.

/// Wins when a draw below 100 is below the percentage. Always draws, even for 0 or 100.
bool randomPercent(int32_t percent);
/// Weight j is chosen with the chance weight j / sum. An empty list or a sum of 0 gives -1 and draws nothing.
int32_t randomIndex(std::span<const int32_t> probabilities);
/// A heading in degrees, [0, 360).
float randomAngleY();
/// The rate that sizes a fish: its medals, length and weight share it. [0, 1).
float randomFishScoreRate();
/// Uniform over the whole numbers min .. max for a rate in [0, 1).
int32_t calcFishScore(int32_t min, int32_t max, float rate);

}  // namespace tide
