#pragma once

#include "bake/movie/caustics.h"
#include "bake/movie/sea_bed.h"

namespace tide::bake::painting {

/// A sea bed under moving water, in one of its forms (day, night, gold): the frames of a seamless loop.
class SeaFilm {
public:
    SeaFilm(const SeaBed& bed, const RecipeLine& form);

    /// The picture at a share (0..1) of the loop. It stays valid until the next call.
    const Grid<Paint>& frameAt(float phase);

private:
    /// The light and water of a `form` line.
    struct Form {
        explicit Form(const RecipeLine& line);

        std::vector<Paint> water;  ///< Shallow, middling, deep.
        Paint light;
        Paint sparkle;
        float murk;
        float caustics;
        float glow;
        float rays;
        int specks;
    };

    void lightBed(const SeaBed& bed);
    void addGlow(const SeaBed& bed);
    Grid<Paint> swellAt(float phase) const;
    void drawSpecks(float phase);

    Form _form;
    Caustics _caustics;
    /// The lit bed through still water; the spare lane holds how strongly caustics show there.
    Grid<Paint> _still;
    Grid<Paint> _frame;
};

}  // namespace tide::bake::painting
