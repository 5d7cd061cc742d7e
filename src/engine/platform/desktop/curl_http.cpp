/*
 * Carries HTTP calls on one libcurl multi handle, which the first real call creates. send() starts
 * a Transfer and returns its reply unfinished; repeated calls of update() move the transfers on
 * and fill in the replies. The reply is shared between caller and transfer, so a caller cancels a
 * call by letting go of it.
 */
#include "engine/platform/desktop/curl_http.h"

#include <curl/curl.h>

#include "engine/core/async.h"
#include "engine/platform/failure_switches.h"

namespace tide {

/// One call on its way.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const HttpCall& call, std::shared_ptr<HttpReply> reply)
        : _multi(multi), _reply(std::move(reply)) {
        // libcurl copies each line, but not the list, which has to last as long as the handle uses
        // it.
        for (const auto& [name, value] : call.headers)
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        curl_easy_setopt(_easy, CURLOPT_URL, call.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT, static_cast<long>(call.timeoutSeconds));
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, call.method.c_str());
        if (!call.body.empty()) {
            // The size goes first, because COPYPOSTFIELDS copies that many bytes at once; without
            // it the body would end at its first zero byte. The copy lets the call go away after
            // send().
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(call.body.size()));
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, call.body.data());
        }
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_received);
        curl_multi_add_handle(_multi, _easy);
    }

    // libcurl holds the address of _received, so a transfer has to stay where it was built.
    // std::list does not move its elements.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle leaves the multi handle before it is cleaned up, and the headers go last
        // because the handle refers to them.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    bool uses(const CURL* easy) const { return easy == _easy; }
    // A use count of 1 means that the caller has dropped the reply.
    bool isOver() const { return _reply->isDone() || _reply.use_count() == 1; }

    void finish(CURLcode code) {
        // Stays 0 when no response came.
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        *_reply = {HttpReply::Result::Success, static_cast<int>(status), "", std::move(_received)};
        // A broken transfer outranks the status: a 404 cut off halfway is a connection error. The
        // bytes that came are kept either way.
        if (code != CURLE_OK) {
            _reply->result = HttpReply::Result::ConnectionError;
            _reply->error = curl_easy_strerror(code);
        } else if (status >= FirstErrorStatus) {
            _reply->result = HttpReply::Result::ProtocolError;
            _reply->error = "HTTP " + std::to_string(status);
        }
    }

private:
    static constexpr long MaxRedirects = 8;
    static constexpr long FirstErrorStatus = 400;

    // libcurl passes 1 as the first size, and takes any answer but the full count as a reason to
    // abort.
    static size_t receive(char* data, size_t, size_t size, void* target) {
        Bytes& received = *static_cast<Bytes*>(target);
        received.insert(received.end(), data, data + size);
        return size;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    Bytes _received;
    std::shared_ptr<HttpReply> _reply;
};

CurlHttp::CurlHttp(const FailureSwitches& failures) : _failures(failures) {}

CurlHttp::~CurlHttp() {
    // Each transfer detaches itself from the multi handle, which must still exist then.
    _transfers.clear();
    if (_multi)
        curl_multi_cleanup(_multi);
}

std::shared_ptr<const HttpReply> CurlHttp::send(const HttpCall& call) {
    auto reply = std::make_shared<HttpReply>();
    if (_failures.fails(Service::Web)) {
        Async::post(Action::unowned([reply] { *reply = HttpReply::unreachable(); }));
        return reply;
    }
    if (!_multi)
        _multi = curl_multi_init();
    _transfers.emplace_back(_multi, call, reply);
    return reply;
}

void CurlHttp::update() {
    if (_transfers.empty())
        return;
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    // Removing a handle voids its message, so finished transfers stay listed until all messages
    // are read.
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        for (Transfer& transfer : _transfers) {
            if (message->msg == CURLMSG_DONE && transfer.uses(message->easy_handle))
                transfer.finish(message->data.result);
        }
    }
    _transfers.remove_if([](const Transfer& transfer) { return transfer.isOver(); });
}

}  // namespace tide
