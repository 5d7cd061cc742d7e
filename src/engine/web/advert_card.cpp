/*
 * Turns a bundled page into an advert card: the placeholders in its HTML are replaced by words,
 * the seconds and a stage name, and the result is loaded into the web view.
 */
#include "engine/web/advert_card.h"

#include "engine/assets/assets.h"
#include "engine/platform/application.h"
#include "engine/web/web_address.h"

namespace tide {

AdvertCard::AdvertCard() {
    const Value languages = Assets::readJson("pages/advert/words.json").value_or(Value());
    const Value* own = languages.find(Application::language());
    _words = own ? *own : languages["en"];
    _view.onMessage.add({this, &AdvertCard::close});
    _view.onBackKey.add({this, &AdvertCard::close});
}

void AdvertCard::showCountdown(int seconds) {
    _view.setFullScreen();
    // The page is loaded again only when the number changes: calls with 5, 5 and 4 load it twice.
    if (std::exchange(_seconds, seconds) != seconds)
        show("card.html", "counting");
}

void AdvertCard::showCloseButton(Action onClose) {
    _onClose = std::move(onClose);
    _view.setFullScreen();
    show("card.html", "finished");
}

void AdvertCard::showInFrame(const Rect& frame) {
    setFrame(frame);
    show("framed.html", "");
}

void AdvertCard::show(const std::string& page, const std::string& stage) {
    std::string html(asText(Assets::read("pages/advert/" + page).value_or(Bytes())));
    // The words go in before the two fixed names below, so a text that itself holds {seconds}
    // still gets its number.
    for (const auto& [name, words] : _words.members())
        html = replaceAll(html, "{" + name + "}", words.asString());
    html = replaceAll(replaceAll(html, "{seconds}", std::to_string(_seconds)), "{stage}", stage);
    _view.loadHtml(html, BundledSite + ("advert/" + page));
    _view.show();
}

}  // namespace tide
