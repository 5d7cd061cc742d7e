#pragma once

#include <array>
#include <string>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwRichTextUI;
class Image;
class Sprite;
struct Color;

/// The board of a spread that tells how many of the book's fish are in: a caption, the count and the book's total,
/// beside a fish mark. The book keeps two, one plain and one in gold for a book whose fish are all in.
class HomeBookSpreadCatchBoardUI final : public FwAnimUIBase {
public:
    enum class SpriteType { NotComplete, Complete, Count };

    /// The texts of a board, caption first; the caption is left to the board.
    struct CatchParam {
        CatchParam(std::string catchString, std::string maxString)
            : _catchString{std::string(), std::move(catchString), std::move(maxString)} {}
        std::array<std::string, 3> _catchString;
    };

    void startIn(const FishBookUIParam::FishBookStageData& book);
    void startOut() { setSceneObjectActive(false); }
    void setSprite(SpriteType type);
    void setColor(Color color);

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    std::array<Ref<FwRichTextUI>, 3> _catchNumberText;  ///< Caption, caught, of all.
    Ref<Image> _fishIconImage;
    std::array<Ref<Sprite>, static_cast<size_t>(SpriteType::Count)> _fishIconSprites;
};

/// How many of a book's fish have each crown. The book keeps two, plain and gold, and shows each count in the one
/// that fits: gold once every fish of the book has that crown.
class HomeBookSpreadCrownCountUI final : public FwAnimUIBase {
public:
    enum class CrownType { Bronze, Silver, Gold, Count };

    void startIn(const FishBookUIParam::FishBookStageData& book);
    void startOut() { setSceneObjectActive(false); }
    void setTextActive(CrownType type, bool isActive);

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    std::array<Ref<FwRichTextUI>, static_cast<size_t>(CrownType::Count)> _crownCountNumText;
};

/// The captions of a spread: the book's name, the classes of each page, how many of the book's fish are in it, and
/// how many have each crown. A book whose fish are all in shows its board in gold, and so does each crown that every
/// fish has reached.
class HomeBookSpreadInfoUI final : public FwAnimUIBase {
public:
    enum class TextType { Stage, Class0, Class1, Count };

    void setupText(const FishBookUIParam::FishBookInfoData& info);
    void startIn(const FishBookUIParam::FishBookStageData& book);
    void startOut();
    void setCrownComplete(const FishBookUIParam::FishBookStageData& book);

    void describe(Fields& fields) override;

private:
    bool processLoadWait() override;
    void processInitialize() override;

    Ref<HomeBookSpreadCatchBoardUI> _boardUInormal;
    Ref<HomeBookSpreadCatchBoardUI> _boardUIcomplete;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _infoText;
    Ref<HomeBookSpreadCrownCountUI> _crownUInormal;
    Ref<HomeBookSpreadCrownCountUI> _crownUIcomplete;
    bool _isComplete = false;
};

}  // namespace tide
