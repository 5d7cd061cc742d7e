#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace tide {

/// One set of help pages: a short picture book of pages, each one text and one picture, known by the help's label.
class HelpContentParameter final : public Asset {
public:
    /// One page: the name of a text of the mobile text table, and its picture.
    struct HelpText {
        std::string _textLabel;
        Ref<Sprite> _sprite;

        bool isValidTextLabel() const { return _textLabel.size() > 1; }
        bool isValidSprite() const { return static_cast<bool>(_sprite); }
        void describe(Fields& fields) { fields("_textLabel", _textLabel)("_sprite", _sprite); }
    };

    const std::string& getHelpLabel() const { return _helpLabel; }
    int getHelpTextCount() const { return static_cast<int>(_helpTexts.size()); }
    const std::vector<HelpText>& getHelpTexts() const { return _helpTexts; }
    /// Null past the last page.
    const HelpText* getHelpText(int index) const;

    void describe(Fields& fields) override;

private:
    std::string _helpLabel;
    std::vector<HelpText> _helpTexts;
};

/// Where the page set of each help label is to be loaded from.
class HelpContentParameterDictionary final : public Asset {
public:
    /// Empty when the label has no set.
    std::string getHelpContentPrefabName(std::string_view helpLabel) const;

    void describe(Fields& fields) override;

private:
    std::map<std::string, std::string, std::less<>> _dic;
};

/// Several page sets in one asset, found by their labels; the first of a label wins.
class HelpContentParameterGroup final : public Asset {
public:
    Ref<HelpContentParameter> getHelpContent(std::string_view helpLabel);

    void describe(Fields& fields) override;

private:
    std::vector<Ref<HelpContentParameter>> _contents;
    std::map<std::string, Ref<HelpContentParameter>, std::less<>> _contentDict;
    bool _isDictBuilt = false;
};

}  // namespace tide
