#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace tide {

/// An authored list of named colours. A colour that it does not have is white.
class ColorDB final : public Asset {
public:
    /// Each member is the Pascal form of a label: see generateDefineClassStr().
    TIDE_MEMBER_ENUM(ColorType, int, Player1p00, Player1p01, Player1p02, Player2p00, Player2p01, Player2p02, Player3p00,
                     Player3p01, Player3p02, Player4p00, Player4p01, Player4p02, PlayerCpu00, PlayerCpu01, PlayerCpu02,
                     PlayerBg00, PlayerBg01, PlayerBg1p02, PlayerBg2p02, PlayerBg3p02, PlayerBg4p02, AvatarEyes00,
                     AvatarEyes01, AvatarEyes02, AvatarEyes03, AvatarEyes04, AvatarEyes05, AvatarEyes06, AvatarEyes07,
                     AvatarEyes08, AvatarEyes09, AvatarHair00, AvatarHair01, AvatarHair02, AvatarHair03, AvatarHair04,
                     AvatarHair05, AvatarHair06, AvatarHair07, AvatarHair08, AvatarHair09, TextHighlight00, NotUsed,
                     AAAA, Count);

    struct ColorInfo {
        std::string _label;
        Color _color{1, 1, 1, 1};

        void describe(Fields& fields);
    };

    /// Makes a database the current one, and indexes it.
    static void initializeInstance(Ref<ColorDB> colorDB);
    // From the current database. Of two entries with one label, the first counts.
    static Color getColor(ColorType type) { return getColor(getColorLabel(type)); }
    static Color getColor(std::string_view label);

    static std::string_view getColorLabel(ColorType type);

    // For whoever adds a colour.
    static std::string snakeToPascal(std::string_view label);
    /// The source text of `ColorType` and of its labels, for this database's list.
    std::string generateDefineClassStr() const;

    void describe(Fields& fields) override;

private:
    void createColorLabelDict();

    std::vector<ColorInfo> _colorList;
    std::map<std::string, Color, std::less<>> _colorLabelDict;
};

}  // namespace tide
