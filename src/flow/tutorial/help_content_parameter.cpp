/*
 * Finds help page sets by their label, in one class as the name of an asset to load and in another
 * as the set itself, and gives out single pages by index.
 */
#include "flow/tutorial/help_content_parameter.h"

#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(HelpContentParameter);
TIDE_TYPE(HelpContentParameterDictionary);
TIDE_TYPE(HelpContentParameterGroup);

const HelpContentParameter::HelpText* HelpContentParameter::getHelpText(int index) const {
    // A negative index gives null too. With 3 pages, index 2 is the last page and 3 gives null.
    return index >= 0 && index < getHelpTextCount() ? &_helpTexts[index] : nullptr;
}

void HelpContentParameter::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_helpLabel", _helpLabel)("_helpTexts", _helpTexts);
}

std::string HelpContentParameterDictionary::getHelpContentPrefabName(std::string_view helpLabel) const {
    const auto found = _dic.find(helpLabel);
    return found == _dic.end() ? std::string() : found->second;
}

void HelpContentParameterDictionary::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_dic", _dic);
}

Ref<HelpContentParameter> HelpContentParameterGroup::getHelpContent(std::string_view helpLabel) {
    // The map is built on the first lookup and then kept, so a set added to _contents later would
    // not be found.
    if (!_isDictBuilt) {
        _isDictBuilt = true;
        for (const Ref<HelpContentParameter>& content : _contents) {
            if (content)
                _contentDict.try_emplace(content->getHelpLabel(), content);
        }
    }
    const auto found = _contentDict.find(helpLabel);
    return found == _contentDict.end() ? nullptr : found->second;
}

void HelpContentParameterGroup::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_contents", _contents);
}

}  // namespace tide
