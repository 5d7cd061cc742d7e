/*
 * Looks up one text per decimal digit, so the ids must run consecutively from Sys_EmNumber_0: 42
 * adds 4, then 2.
 */
#include "data/text/em_number.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"

namespace tide {

std::string convEmNumber(uint32_t number) {
    std::string text;
    for (const char digit : std::to_string(number))
        text += DataTableTextManager::getDataText(rawId(TextGameSystem::Sys_EmNumber_0) + uint32_t(digit - '0'));
    return text;
}

}  // namespace tide
