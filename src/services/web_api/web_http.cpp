/*
 * Sends typed API requests to the game's server as MessagePack lists over HTTPS POST and turns the
 * replies into typed responses. HttpRequest::request hands itself to the WebHttp singleton, which
 * builds the message, starts requestRoutine and waits there frame by frame. The outcome goes back
 * into the request through _onReceivedResponse_ or _onError_, and callers poll it with isDone. A
 * reply that carries a session replaces the shared SessionID. The addresses are built once in
 * processInitialize, and while they are empty a request fails without being sent.
 */
#include "services/web_api/web_http.h"

#include <charconv>

#include "engine/core/async.h"
#include "engine/platform/clock.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/http.h"
#include "engine/platform/settings.h"
#include "engine/serial/json.h"
#include "engine/serial/message_pack.h"

namespace tide::WebAPI {

TIDE_TYPE(WebHttp);

namespace {

// Each access target has a host of its own on the server's domain, and a system host for logging in.
constexpr std::array<std::string_view, 4> HostPrefixes{"dev-api.", "test-api.", "qa-api.", "api."};
// Both prefix lists are indexed by the number of the AccessTarget, so their order must stay Dev,
// Test, Qa, Prod. Prod is 3 and gives "api." and "sys.".
constexpr std::array<std::string_view, 4> SystemHostPrefixes{"dev-sys.", "test-sys.", "qa-sys.", "sys."};

// Anything that is not an integer goes through its text, and the whole text must be a number that
// fits 32 bits. The text "12" gives 12, while "12a", "2.5", an empty text and 3000000000 give 0.
int32_t integerOf(const Value& value) {
    if (value.isInteger())
        return static_cast<int32_t>(value.asInteger());
    const std::string text = textOf(value);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

bool isExceptionApi(std::string_view apiName) {
    return std::ranges::find(WebHttp::ExceptionAPI, apiName) != WebHttp::ExceptionAPI.end();
}

}  // namespace

std::string textOf(const Value& value) {
    if (value.isString())
        return value.asString();
    if (value.isInteger())
        return std::to_string(value.asInteger());
    if (value.isBool())
        return value.asBool() ? "True" : "False";
    // Integers were taken above by their own branch, so a large one keeps all its digits instead
    // of passing through a double.
    if (value.isNumber())
        return fmt::format("{}", value.asDouble());
    // Null, lists and objects have no text here, so callers see them as empty.
    return {};
}

Value HttpRequestCmnHeader::createObjectDict() const {
    return Value::Members{
        {"titleCd", TitleCd}, {"userId", UserId}, {"session", Session}, {"platform", Platform}, {"skuType", SkuType}};
}

void WebMessage::addParam(Value value) {
    if (!value.isNull())
        param.push_back(std::move(value));
}

Bytes WebMessage::encode() const {
    return writeMessagePack(Value(param));
}

// On failure param keeps its former items, because it is replaced only after both checks have
// passed.
bool WebMessage::decode(ByteView bytes, std::string* error) {
    std::optional<Value> value = parseMessagePack(bytes, error);
    if (!value)
        return false;
    if (!value->isArray()) {
        if (error)
            *error = "the reply is not a list";
        return false;
    }
    param = value->items();
    return true;
}

std::string WebMessage::toJson() const {
    return writeJson(Value(param));
}

bool HttpResponse::_setupResponse_(const WebMessage& message) {
    return setupResponse(message.param);
}

// Expects [header object, [status, values...]], for example [{"session": "s", "result": 0, "date":
// "d"}, [0, "JP"]]. The shape is checked before anything is stored, so a malformed reply leaves
// the header and the shared session as they were.
bool HttpResponse::setupResponse(const Value::Array& list) {
    if (list.size() < 2 || !list[0].isObject() || !list[1].isArray() || list[1].items().empty())
        return false;
    const Value& header = list[0];
    CmnHeader.Session = textOf(header["session"]);
    CmnHeader.Result = integerOf(header["result"]);
    CmnHeader.Date = textOf(header["date"]);
    // A reply without a session keeps the one already known. This comes before the status check,
    // so a reply with status NG renews the session too.
    if (!CmnHeader.Session.empty())
        WebHttp::SessionID() = CmnHeader.Session;

    const Value::Array& values = list[1].items();
    apiStatus = integerOf(values[0]) == static_cast<int32_t>(ApiStatus::OK) ? ApiStatus::OK : ApiStatus::NG;
    if (apiStatus == ApiStatus::OK)
        setupResponseParam(values);
    // True means that the reply was well formed, not that the API agreed. With NG the request
    // still counts as a success, and callers must look at apiStatus.
    return true;
}

// The request must be owned by a shared_ptr, or shared_from_this throws.
void HttpRequest::request() {
    if (const Ref<WebHttp> client = WebHttp::Instance())
        client->request(shared_from_this());
    else
        _onError_({ApiName, {}, ErrorCode::RequestError, "request error : there is no client"});
}

// Does nothing unless the last attempt failed, so a request on its way is not sent twice. The
// result goes back to None first, which makes isDone false again until the new attempt ends.
void HttpRequest::retry() {
    if (_result != RequestResult::Failed)
        return;
    ++RetryCount;
    _result = RequestResult::None;
    _error.reset();
    request();
}

bool HttpRequest::_onReceivedResponse_(const WebMessage& message) {
    if (!onReceivedResponse(message))
        return false;
    _result = RequestResult::Success;
    return true;
}

void HttpRequest::_onError_(const ErrorResult& error) {
    _result = RequestResult::Failed;
    _error = error;
}

std::string& WebHttp::SessionID() {
    struct Session {
        std::string id;
    };
    return global<Session>().id;
}

void WebHttp::processAwake() {
    FwScriptSingletonBase::processAwake();
    setDontDestroyScript(true);
}

void WebHttp::processInitialize() {
    setUpdateFlag(UpdateType::Update, false);
    // Nothing leaves the machine unless the settings name the server.
    const std::string domain = platform().settings().text("gameServerDomain");
    const std::string titleCode = platform().settings().text("gameServerTitleCode");
    _cmnHeader.TitleCd = titleCode;
    if (domain.empty())
        return;
    const auto target = static_cast<size_t>(_accessTarget);
    _baseUrl = fmt::format("https://{}{}/velmar/api/{}/", HostPrefixes[target], domain, titleCode);
    // Both addresses must end in a slash, since urlFor puts the API name straight after them. Dev
    // alone has the extra "api/" step.
    _exceptionUrl = fmt::format("https://{}{}/000000/{}", SystemHostPrefixes[target], domain,
                                _accessTarget == AccessTarget::Dev ? "api/" : "");
}

// The name must match an entry of ExceptionAPI in full to go to the system host. setBaseURL does
// not affect those APIs.
std::string WebHttp::urlFor(std::string_view apiName) const {
    const std::string& base = isExceptionApi(apiName) ? _exceptionUrl : _baseUrl;
    return base.empty() ? std::string() : base + std::string(apiName);
}

// Gives [header, parameters], or [header] alone when createObjectList returns nothing. An empty
// parameter list is still sent as a second item.
WebMessage WebHttp::createWebMessage(const HttpRequest& request) {
    _cmnHeader.TitleCd = platform().settings().text("gameServerTitleCode");
    _cmnHeader.Platform = static_cast<int32_t>(Platform::Android);
    WebMessage message;
    message.param.push_back(_cmnHeader.createObjectDict());
    if (std::optional<Value::Array> parameters = request.createObjectList())
        message.param.emplace_back(std::move(*parameters));
    return message;
}

// Each request gets a new number, and the newest one holds the busy mark. If request 2 starts
// while 1 is waiting, the end of 1 leaves the mark at 2, and isRequesting stays true until 2 ends.
void WebHttp::request(std::shared_ptr<HttpRequest> request) {
    _runningRequest = ++_requestCount;
    Routine::start(this, requestRoutine(std::move(request), _runningRequest));
}

// The shared_ptr is taken by value so that the request lives as long as the routine, even if the
// caller lets go of it.
Routine WebHttp::requestRoutine(std::shared_ptr<HttpRequest> request, int number) {
    _isSystemApi = isExceptionApi(request->ApiName);
    const std::string url = urlFor(request->ApiName);
    const WebMessage message = createWebMessage(*request);
    const auto finish = [this, number] {
        if (_runningRequest == number)
            _runningRequest = 0;
    };

    if (url.empty()) {
        fail(*request, {url, message, ErrorCode::RequestError, "request error : no server is configured"});
        co_await NextFrame;
        co_return finish();
    }
    HttpCall call{url, "POST", {{"Content-Type", "application/x-msgpack"}}, message.encode()};
    call.timeoutSeconds = static_cast<int>(TimeoutSec);
    std::shared_ptr<const HttpReply> reply = platform().http().send(call);

    // The loop keeps its own limit of 5 seconds beside the one given to the call. A reply found
    // done after the loop is used even if the deadline has just passed, because isDone is tested
    // first below.
    const double deadline = platform().clock().realSeconds() + TimeoutSec;
    while (!reply->isDone() && platform().clock().realSeconds() <= deadline)
        co_await NextFrame;

    bool failed = true;
    if (reply->isDone() && reply->result != HttpReply::Result::Success) {
        fail(*request, {url, message, ErrorCode::HttpError, "Request HttpError : " + reply->error});
    } else if (reply->isDone()) {
        WebMessage received;
        std::string error;
        if (!received.decode(reply->body, &error))
            fail(*request, {url, message, ErrorCode::ResponseParam, "failed decode response : " + error});
        else if (!request->_onReceivedResponse_(received))
            fail(*request, {url, message, ErrorCode::ResponseParam, "failed decode response : an incomplete reply"});
        else
            failed = false;
    } else {
        fail(*request, {url, message, ErrorCode::RequestTimeout, "Request Timeout"});
    }
    // Letting go of the reply abandons a call that is still on its way. A success lets go of the request at once; a
    // failure holds it one frame more.
    reply.reset();
    if (!failed)
        finish();
    co_await NextFrame;
    // After a success this second call changes nothing: the mark is 0 or already belongs to a
    // newer request.
    finish();
}

void WebHttp::fail(HttpRequest& request, ErrorResult error) {
    request._onError_(error);
}

// The country is optional: [0] and [0, null] both leave CountryCode unset.
void GetCountryResponse::setupResponseParam(const Value::Array& values) {
    Status = integerOf(values[0]);
    if (values.size() > 1 && !values[1].isNull())
        CountryCode = textOf(values[1]);
}

// Without a version the list is [null], not empty, so the parameter keeps its place.
std::optional<Value::Array> GetCountryRequest::createObjectList() const {
    return Value::Array{Version ? Value(*Version) : Value()};
}

}  // namespace tide::WebAPI
