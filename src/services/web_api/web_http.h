#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/async.h"
#include "engine/core/strings.h"
#include "engine/core/value.h"
#include "framework/script/fw_script_singleton_base.h"

/// The client of the game's own server: MessagePack over HTTPS POST, one typed response for each request. The game
/// sends nothing through it unless the settings name a server domain.
namespace tide::WebAPI {

enum class AccessTarget { Dev, Test, Qa, Prod };
enum class Platform { PSN = 1, Xbox, Steam, Switch, iOS = 6, Android, PS5, XboxSX, Stadia, GamepassForPC, PC };
enum class SKU { Product, Trial };
enum class RequestResult { None, Success, Failed };
enum class ApiStatus { OK, NG };
enum class ErrorCode { None, RequestParam, RequestError, RequestTimeout, HttpError, ResponseParam };

/// What goes in front of every request.
struct HttpRequestCmnHeader {
    std::string TitleCd;
    std::string UserId;
    std::string Session;
    int32_t Platform = static_cast<int32_t>(WebAPI::Platform::PC);
    int32_t SkuType = static_cast<int32_t>(SKU::Product);

    /// "titleCd", "userId", "session", "platform", "skuType", in that order.
    Value createObjectDict() const;
};

/// What comes in front of every reply.
struct HttpResponseCmnHeader {
    std::string Session;
    int32_t Result = -1;
    std::string Date;
};

/// The body of a request or a reply: a list of values.
struct WebMessage {
    uint32_t id = 0;
    Value::Array param;

    /// A null value is left out.
    void addParam(Value value);
    Bytes encode() const;
    /// Replaces `param` with the items of the top-level array. False, with the reason, for anything else.
    bool decode(ByteView bytes, std::string* error = nullptr);
    std::string toJson() const;
};

struct ErrorResult {
    std::string Url;
    WebMessage ReqWebMsg;
    ErrorCode ErrCode = ErrorCode::None;
    std::string ErrMsg;
};

/// The typed values of one reply.
class HttpResponse {
public:
    virtual ~HttpResponse() = default;

    /// False when the reply lacks its header or its values.
    bool _setupResponse_(const WebMessage& message);

    HttpResponseCmnHeader CmnHeader;
    ApiStatus apiStatus = ApiStatus::NG;

protected:
    /// The whole list of the API's values, its status first. Called only when the status is OK.
    virtual void setupResponseParam(const Value::Array& values) = 0;

private:
    bool setupResponse(const Value::Array& list);
};

/// One call of one API. It is sent by `request()`, and tells where it stands by `isDone()` and the rest.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    explicit HttpRequest(std::string apiName) : ApiName(std::move(apiName)) {}
    virtual ~HttpRequest() = default;

    virtual void request();
    /// Sends a failed request again.
    virtual void retry();
    virtual bool isDone() const { return _result != RequestResult::None; }
    virtual bool isSuccess() const { return _result == RequestResult::Success; }
    virtual bool isFailed() const { return _result == RequestResult::Failed; }
    /// The API's parameters; none sends the header alone.
    virtual std::optional<Value::Array> createObjectList() const = 0;

    /// The reply has come: true when it was understood, and the request then counts as a success.
    bool _onReceivedResponse_(const WebMessage& message);
    void _onError_(const ErrorResult& error);

    RequestResult getResult() const { return _result; }
    const std::optional<ErrorResult>& getError() const { return _error; }

    std::string ApiName;
    int32_t RetryCount = 0;

protected:
    virtual bool onReceivedResponse(const WebMessage& message) = 0;

private:
    RequestResult _result = RequestResult::None;
    std::optional<ErrorResult> _error;
};

/// A request whose reply becomes a `TResponse`.
template <class TResponse>
class HttpRequestOf : public HttpRequest {
public:
    using HttpRequest::HttpRequest;

    /// Null until a reply has been understood.
    const TResponse* getResponse() const { return _response.get(); }

protected:
    bool onReceivedResponse(const WebMessage& message) override {
        auto response = std::make_unique<TResponse>();
        if (!response->_setupResponse_(message))
            return false;
        _response = std::move(response);
        return true;
    }

private:
    std::unique_ptr<TResponse> _response;
};

/// The one client, for the whole run.
class WebHttp final : public FwScriptSingletonBase<WebHttp> {
public:
    static constexpr float TimeoutSec = 5.0f;
    /// The APIs that are served by the system hosts.
    static constexpr std::array<std::string_view, 2> ExceptionAPI{"mobile/create", "mobile/login"};

    /// Sends the request; its state changes between frames.
    void request(std::shared_ptr<HttpRequest> request);
    WebMessage createWebMessage(const HttpRequest& request);

    /// The address that a request of this API goes to. Empty when no server is configured.
    std::string urlFor(std::string_view apiName) const;
    void setBaseURL(std::string url) { _baseUrl = std::move(url); }
    bool isRequesting() const { return _runningRequest != 0; }
    bool isDevAccess() const { return _accessTarget == AccessTarget::Dev; }
    /// Whether the last request went to a system host.
    bool isSystemApi() const { return _isSystemApi; }

    /// The session of the last reply that carried one.
    static std::string& SessionID();

private:
    void processAwake() override;
    void processInitialize() override;

    Routine requestRoutine(std::shared_ptr<HttpRequest> request, int number);
    void fail(HttpRequest& request, ErrorResult error);

    AccessTarget _accessTarget = AccessTarget::Prod;
    std::string _baseUrl;
    std::string _exceptionUrl;
    HttpRequestCmnHeader _cmnHeader;
    int _runningRequest = 0;
    int _requestCount = 0;
    bool _isSystemApi = false;
};

/// The country that the server sees the player in.
class GetCountryResponse final : public HttpResponse {
public:
    int32_t Status = 0;
    std::optional<std::string> CountryCode;

protected:
    void setupResponseParam(const Value::Array& values) override;
};

class GetCountryRequest final : public HttpRequestOf<GetCountryResponse> {
public:
    GetCountryRequest() : HttpRequestOf("client/sys/noauth_get_country") {}

    std::optional<Value::Array> createObjectList() const override;

    std::optional<std::string> Version;
};

/// The text of a value as the server means it: a number is spelt out.
std::string textOf(const Value& value);

}  // namespace tide::WebAPI
