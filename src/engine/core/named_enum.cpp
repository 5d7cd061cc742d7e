/*
 * Turns the source text of an enumeration's declaration into a table of names and values, which
 * both lookups search from the front. The names are views into that text, so it must outlive the
 * EnumInfo.
 */
#include "engine/core/named_enum.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/core/strings.h"

namespace tide {

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : _name(name) {
    // Counts on as the language does: "Low, High = 4, Top" gives 0, 4 and 5.
    int64_t next = 0;
    for (const std::string_view item : split(declaration, ',')) {
        const size_t equals = item.find('=');
        const std::string_view member = trim(item.substr(0, equals));
        // A trailing comma leaves an empty last piece.
        if (member.empty())
            continue;
        if (equals != std::string_view::npos) {
            const std::string_view text = trim(item.substr(equals + 1));
            // Drops integer suffixes, so "4u" parses as 4.
            auto value = parseInteger(text.substr(0, text.find_last_not_of("uUlL") + 1));
            // Only members already added can be found, hence "an earlier member".
            if (!value)
                value = valueOf(text);
            if (!value)
                fatal(fmt::format("{}::{}: the value must be an integer literal or an earlier member", name, member));
            next = *value;
        }
        _members.push_back({member, next++});
    }
}

std::string_view EnumInfo::nameOf(int64_t value) const {
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? std::string_view() : found->name;
}

std::optional<int64_t> EnumInfo::valueOf(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found == _members.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace tide
