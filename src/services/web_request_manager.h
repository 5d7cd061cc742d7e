#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/async.h"
#include "engine/core/callback.h"
#include "engine/core/strings.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

struct HttpCall;
struct HttpReply;

/// One plain HTTP request of the queue, with what to do when it succeeds or fails.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class State { None, Progress, Cancel, Success, Error };
    /// The result code of a request that went through.
    static constexpr int ResultSuccess = 1;

    using TextAction = Callback<void(const std::string&)>;
    using BytesAction = Callback<void(const Bytes&)>;
    using ErrorAction = Callback<void(int result, const std::string& text)>;

    WebRequest(std::string uri, std::string method, std::string uploadData, TextAction onSuccess, ErrorAction onError);
    WebRequest(std::string uri, std::string method, std::string uploadData, BytesAction onSuccess, ErrorAction onError);
    virtual ~WebRequest() = default;

    /// Sends the request and waits for its reply; the queue runs it.
    Routine start() { return run(shared_from_this()); }
    /// A request that has not finished drops its outcome.
    void cansel();
    void skipError() { _isSkipError = true; }

    State state() const { return _state; }
    bool isError() const { return _state == State::Error; }
    bool isSucces() const { return _state == State::Success; }
    int result() const { return _result; }
    bool isSkipError() const { return _isSkipError; }
    const std::string& uri() const { return _uri; }

protected:
    /// Adds headers of its own to the call before it is sent.
    virtual void SetRequestHeader(HttpCall& /*call*/) {}

private:
    static Routine run(std::shared_ptr<WebRequest> request);
    void finish(const HttpReply& reply);

    std::string _uri;
    std::string _method = "GET";
    std::string _uploadData;
    TextAction _onSuccessText;
    BytesAction _onSuccessBytes;
    ErrorAction _onError;
    State _state = State::None;
    int _result = 0;
    bool _isSkipError = false;
};

/// A request to the agreement service, which carries its credential. The credential goes only to the address of that
/// service, and only over https: a request to anywhere else is sent without it.
class WebAgreeRequest final : public WebRequest {
public:
    using WebRequest::WebRequest;

    /// Whether a request to this address may carry the credential.
    static bool isAgreeServiceAddress(const std::string& uri);

private:
    void SetRequestHeader(HttpCall& call) override;
};

/// Runs HTTP requests one at a time, in the order they were queued. A failed one opens the network-error popup,
/// whose answer empties the queue and goes back to the title, unless the request was told to skip errors.
class WebRequestManager final : public FwScriptSingletonBase<WebRequestManager> {
public:
    void AddRequest(std::shared_ptr<WebRequest> request);
    void AddGetRequst(std::string url, WebRequest::TextAction onSuccess, WebRequest::ErrorAction onError);
    void AddGetAgreeRequst(std::string url, WebRequest::TextAction onSuccess, WebRequest::ErrorAction onError);
    void AddPostRequst(std::string url, std::string body, WebRequest::TextAction onSuccess,
                       WebRequest::ErrorAction onError);
    void AddPostAgreeRequst(std::string url, std::string body, WebRequest::TextAction onSuccess,
                            WebRequest::ErrorAction onError);

    void restartCurrent();
    void setSkipErrorCurrent();
    bool isRequestProgress() const { return !_list.empty(); }
    /// Cancels every request that has not finished and empties the queue.
    void clear();

    /// Opens the network-error popup; its answer runs `onClosed` and returns to the title.
    static void openNetworkErrorPopup(Action onClosed);

private:
    void processAwake() override;
    void processUpdate() override;

    std::deque<std::shared_ptr<WebRequest>> _list;
};

}  // namespace tide
