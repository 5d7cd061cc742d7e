/*
 * Answers what a player could touch or read at this moment, joining the game's own interface with
 * the web views shown over it. Whatever a web view covers is left out, and the views' own links
 * and texts follow after the game's.
 */
#include "drive/sight.h"

#include <algorithm>

#include "drive/session.h"
#include "engine/ui/ui_queries.h"
#include "engine/web/web_view.h"

namespace tide::drive {

std::vector<SeenButton> seeButtons() {
    std::vector<SeenButton> buttons;
    for (const auto& [name, text, centre] : reachableButtons()) {
        // `covers` is asked in the game's pixels from the bottom left; only the answer is flipped
        // to the top left.
        if (!WebViews::covers(centre))
            buttons.push_back({name, text, glm::round(flipped(centre))});
    }
    for (const Ref<WebView>& view : WebViews::shown()) {
        for (const WebPage::Link& link : view->visibleLinks())
            buttons.push_back({link.id.empty() ? link.url : link.id, link.text, glm::round(flipped(link.position))});
    }
    return buttons;
}

std::optional<SeenButton> findButton(const std::string& name) {
    const std::vector<SeenButton> buttons = seeButtons();
    // All names are tried before any text, so a button named "Shop" wins over an earlier one that
    // merely reads "Shop".
    for (const auto key : {&SeenButton::name, &SeenButton::text}) {
        if (const auto found = std::ranges::find(buttons, name, key); found != buttons.end())
            return *found;
    }
    return std::nullopt;
}

std::vector<std::string> seeTexts() {
    // A page is drawn over all of the game: what lies under it is not seen, as it is not reached.
    std::vector<std::string> texts;
    for (auto& [text, centre] : visibleTextsAndPlaces()) {
        if (!WebViews::covers(centre))
            texts.push_back(std::move(text));
    }
    for (const Ref<WebView>& view : WebViews::shown())
        std::ranges::move(view->visibleTexts(), std::back_inserter(texts));
    return texts;
}

bool seesText(const std::string& words) {
    // The words must stand within a single text; a phrase split over two texts is not found.
    return std::ranges::any_of(seeTexts(), [&](const std::string& text) { return contains(text, words); });
}

}  // namespace tide::drive
