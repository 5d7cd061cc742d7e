/*
 * Runs web requests one after another from a queue and reports each through callbacks. Adding a
 * request turns the per-frame update on; processUpdate starts the head, drops it once it has
 * succeeded or its error is to be skipped, and turns itself off when the queue is empty.
 * WebRequest::run sends the call and waits, and finish calls the callbacks and sets the state that
 * processUpdate reads. An error that is not skipped stays at the head, holds back the rest and
 * opens a popup whose confirmation clears the queue and returns to the title.
 */
#include "services/web_request_manager.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/async.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/http.h"
#include "engine/platform/settings.h"
#include "framework/scene/fw_scene_director_message.h"
#include "messages/home/home_layout_messages.h"
#include "messages/popup/popup_messages.h"
#include "messages/screens/director_params.h"
#include "messages/system/advert_messages.h"
#include "messages/ui/overlay_messages.h"

namespace tide {

TIDE_TYPE(WebRequestManager);

namespace {

/// The scheme, host and port of an address, in lower case: "https://example.org:8443".
std::string originOf(const std::string& uri) {
    // The search for the end of the host starts after "://", or it would stop at those slashes:
    // for "https" the mark is at 5 and the search begins at 8. A port stays part of the result, so
    // the same host with and without a written port counts as two origins.
    const size_t schemeEnd = uri.find("://");
    if (schemeEnd == std::string::npos)
        return {};
    const size_t hostEnd = uri.find_first_of("/?#", schemeEnd + 3);
    std::string origin = uri.substr(0, hostEnd);
    std::ranges::transform(origin, origin.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return origin;
}

}  // namespace

WebRequest::WebRequest(std::string uri, std::string method, std::string uploadData, TextAction onSuccess,
                       ErrorAction onError)
    : _uri(std::move(uri)),
      _method(std::move(method)),
      _uploadData(std::move(uploadData)),
      _onSuccessText(std::move(onSuccess)),
      _onError(std::move(onError)) {}

// Each constructor sets one of the two success actions and leaves the other as it was
// default-constructed; finish calls both.
WebRequest::WebRequest(std::string uri, std::string method, std::string uploadData, BytesAction onSuccess,
                       ErrorAction onError)
    : _uri(std::move(uri)),
      _method(std::move(method)),
      _uploadData(std::move(uploadData)),
      _onSuccessBytes(std::move(onSuccess)),
      _onError(std::move(onError)) {}

// A finished request keeps its state and result. One on its way is only marked: the call itself is
// not stopped here, but run sees the mark and skips finish.
void WebRequest::cansel() {
    if (_state == State::None || _state == State::Progress)
        _state = State::Cancel;
}

Routine WebRequest::run(std::shared_ptr<WebRequest> request) {
    // A request cancelled before its start is not sent and stays cancelled.
    if (request->_state == State::Cancel)
        co_return;
    // Setting these again is what lets a failed request be run a second time.
    request->_state = State::Progress;
    request->_result = 0;

    HttpCall call{request->_uri, request->_method};
    if (!request->_uploadData.empty()) {
        call.body.assign(request->_uploadData.begin(), request->_uploadData.end());
        call.headers.emplace_back("Content-Type", "application/json");
    }
    // Lets a derived class add its own headers, last before sending.
    request->SetRequestHeader(call);
    std::shared_ptr<const HttpReply> reply = platform().http().send(call);
    while (!reply->isDone())
        co_await NextFrame;
    // A request cancelled on its way drops what came back.
    if (request->_state == State::Progress)
        request->finish(*reply);
}

void WebRequest::finish(const HttpReply& reply) {
    // Keeps the request alive through the callbacks, since one of them may clear the queue and
    // drop the reference held there.
    const auto self = shared_from_this();
    if (reply.result == HttpReply::Result::Success) {
        _result = ResultSuccess;
        _onSuccessText(reply.text());
        _onSuccessBytes(reply.body);
        _state = State::Success;
        return;
    }
    // The other codes: 2 for a connection that failed, 3 for a protocol error.
    _result = reply.result == HttpReply::Result::ConnectionError ? 2 : 3;
    // The callback comes before the skip flag is read, so it can still call setSkipErrorCurrent.
    // Then no popup opens and the queue moves on.
    _onError(_result, reply.text());
    _state = State::Error;
    if (!_isSkipError && WebRequestManager::checkInstance())
        WebRequestManager::openNetworkErrorPopup(
            {WebRequestManager::Instance().get(), [] { WebRequestManager::Instance()->clear(); }});
}

// Compares whole origins, so a host that merely begins with the service's name does not match. An
// unset service address, or one that is not https, matches nothing.
bool WebAgreeRequest::isAgreeServiceAddress(const std::string& uri) {
    const std::string service = originOf(platform().settings().text("agreeServiceUrl"));
    return !service.empty() && service.starts_with("https://") && originOf(uri) == service;
}

// The token goes out only to the agreement service's own origin; a request to another address is
// sent without it. The setting is used as the whole header value, so it must contain any scheme
// word the service expects.
void WebAgreeRequest::SetRequestHeader(HttpCall& call) {
    const std::string token = platform().settings().text("agreeServiceToken");
    if (!token.empty() && isAgreeServiceAddress(uri()))
        call.headers.emplace_back("Authorization", token);
}

void WebRequestManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    setDontDestroyScript(true);
}

// Nothing is sent here: the request waits for processUpdate, which may have turned itself off when
// the queue last ran empty.
void WebRequestManager::AddRequest(std::shared_ptr<WebRequest> request) {
    _list.push_back(std::move(request));
    setUpdateFlag(UpdateType::Update, true);
}

void WebRequestManager::AddGetRequst(std::string url, WebRequest::TextAction onSuccess,
                                     WebRequest::ErrorAction onError) {
    AddRequest(std::make_shared<WebRequest>(std::move(url), "GET", "", std::move(onSuccess), std::move(onError)));
}

void WebRequestManager::AddGetAgreeRequst(std::string url, WebRequest::TextAction onSuccess,
                                          WebRequest::ErrorAction onError) {
    AddRequest(std::make_shared<WebAgreeRequest>(std::move(url), "GET", "", std::move(onSuccess), std::move(onError)));
}

void WebRequestManager::AddPostRequst(std::string url, std::string body, WebRequest::TextAction onSuccess,
                                      WebRequest::ErrorAction onError) {
    // Both posting operations go to the agreement service, as the game has always sent them.
    AddPostAgreeRequst(std::move(url), std::move(body), std::move(onSuccess), std::move(onError));
}

void WebRequestManager::AddPostAgreeRequst(std::string url, std::string body, WebRequest::TextAction onSuccess,
                                           WebRequest::ErrorAction onError) {
    AddRequest(std::make_shared<WebAgreeRequest>(std::move(url), "POST", std::move(body), std::move(onSuccess),
                                                 std::move(onError)));
}

// Starts the head again whatever its state, which is the way to repeat a request that failed;
// processUpdate itself starts only those in state None.
void WebRequestManager::restartCurrent() {
    if (!_list.empty())
        Routine::start(this, _list.front()->start());
}

void WebRequestManager::setSkipErrorCurrent() {
    if (!_list.empty())
        _list.front()->skipError();
}

// The requests are marked before the list lets go of them, so anyone else holding one sees it as
// cancelled. Stopping the routines ends the waits still in progress.
void WebRequestManager::clear() {
    for (const auto& request : _list)
        request->cansel();
    _list.clear();
    setUpdateFlag(UpdateType::Update, false);
    Routine::stopAll(*this);
}

// Handles one head per call. With A and B queued, the update that drops A leaves B to be started
// by the next one.
void WebRequestManager::processUpdate() {
    if (!_list.empty()) {
        const std::shared_ptr<WebRequest> head = _list.front();
        if (head->state() == WebRequest::State::None)
            Routine::start(this, head->start());
        if (head->isSucces() || (head->isError() && head->isSkipError()))
            _list.pop_front();
    }
    if (_list.empty())
        setUpdateFlag(UpdateType::Update, false);
}

// The input lock is a count, so each way of closing must give back exactly the one added here.
// Both the action and the cancel action do so.
void WebRequestManager::openNetworkErrorPopup(Action onClosed) {
    // The screens below refuse input while the error is up, as under any other popup; the answer gives the lock back.
    AppHomeScreenUICtrlMessage::sendMsg_AddProhibitInputCount();
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .titleText = localText(TextGameMobile::Mobile_ErrorPopup_Title),
        .msgText = localText(TextGameMobile::Mobile_ErrorPopup_Text),
        .action = Action::unowned([onClosed] {
            // Runs before the title scene is requested, so when finish opened the popup, the queue
            // is already empty by then.
            onClosed();
            FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppTitleSceneDirectorInitParam());
            // As the launcher's own error does: nothing of the screen that failed stays over the title.
            AppHalfFadeMessage::sendMsg_setupRequestAllOut();
            AppAdManagerMessage::sendMsg_setupCloseAll();
            AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
        }),
        .cancelAction = Action::unowned([] { AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount(); }),
        .mode = PopupParam::Mode::System,
    });
}

}  // namespace tide
