/*
 * Checks the client for the game's web API, from the request object through WebHttp to the network
 * and back. A request posts a MessagePack array of header and parameters, and the reply is an
 * array of header and values whose first value is the status. The network is replaced by a
 * function that returns a prepared reply; in the last test that function passes the call on to
 * curl and a small server on loopback. Frames have to run until isDone before the outcome of a
 * request is read.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/desktop/curl_http.h"
#include "engine/platform/failure_switches.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/serial/message_pack.h"
#include "services/web_api/web_http.h"
#include "support/engine_test.h"
#include "support/script_runner.h"

namespace tide::WebAPI {
namespace {

Bytes pack(const Value& value) {
    return writeMessagePack(value);
}

Value replyWith(Value header, Value values) {
    return Value::Array{std::move(header), std::move(values)};
}

class WebHttpTest : public EngineTest {
protected:
    WebHttpTest() {
        platform().settings().set("gameServerDomain", "example.test");
        platform().settings().set("gameServerTitleCode", "123456");
        const Ref<SceneObject> root = SceneObject::create("Client");
        root->addComponent<ScriptRunner>();
        client = root->addComponent<WebHttp>();
        runFrames(2);
    }

    /// Sends a country request to a server that answers with these bytes, and runs until it is done.
    std::shared_ptr<GetCountryRequest> ask(HttpReply reply) {
        // The reply is captured by value because the function stays installed after ask returns,
        // as the retry test relies on. seen holds the latest call only.
        headless().http().setServer([this, reply](const HttpCall& call) {
            seen = call;
            return reply;
        });
        auto request = std::make_shared<GetCountryRequest>();
        request->request();
        // The limit of 600 leaves room for a reply that stays in progress, where the request has
        // to reach its own timeout.
        runUntil([&] { return request->isDone(); }, 600);
        return request;
    }

    Ref<WebHttp> client;
    HttpCall seen;
};

TEST_F(WebHttpTest, SendsTheHeaderAndTheParametersAndReadsTheCountry) {
    const Value reply =
        replyWith(Value::Members{{"session", "s-42"}, {"result", "0"}, {"date", "2027/01/01"}}, Value::Array{0, "JP"});
    const auto request = ask({HttpReply::Result::Success, 200, "", pack(reply)});

    EXPECT_EQ(seen.url, "https://api.example.test/velmar/api/123456/client/sys/noauth_get_country");
    EXPECT_EQ(seen.method, "POST");
    ASSERT_EQ(seen.headers.size(), 1u);
    EXPECT_EQ(seen.headers[0].second, "application/x-msgpack");
    const std::optional<Value> body = parseMessagePack(seen.body);
    ASSERT_TRUE(body);
    const Value& header = (*body)[0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : header.members())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"titleCd", "userId", "session", "platform", "skuType"}));
    EXPECT_EQ(header["titleCd"].asString(), "123456");
    EXPECT_EQ(header["platform"].asInteger(), 7);
    EXPECT_TRUE((*body)[1][0].isNull()) << "the version that nothing sets goes as nil";

    ASSERT_TRUE(request->isSuccess());
    ASSERT_TRUE(request->getResponse());
    EXPECT_EQ(request->getResponse()->CountryCode, "JP");
    EXPECT_EQ(request->getResponse()->CmnHeader.Result, 0);
    EXPECT_EQ(WebHttp::SessionID(), "s-42");

    // A reply with an empty session keeps the last one; a refusal is still a reply, with nothing in it.
    const auto refused = ask(
        {HttpReply::Result::Success, 200, "", pack(replyWith(Value::Members{{"session", ""}}, Value::Array{1, "KR"}))});
    ASSERT_TRUE(refused->isSuccess());
    // Success here means that a reply arrived and was decoded; the status 1 in the values is the
    // server's refusal, and the country sent beside it is left out.
    EXPECT_EQ(refused->getResponse()->apiStatus, ApiStatus::NG);
    EXPECT_FALSE(refused->getResponse()->CountryCode);
    EXPECT_EQ(WebHttp::SessionID(), "s-42");
    EXPECT_FALSE(client->isRequesting());
}

// The two login paths use a host of their own and 000000 in place of the title code, while
// client/x keeps the api host and the code.
TEST_F(WebHttpTest, LoginsGoToTheSystemHost) {
    EXPECT_EQ(client->urlFor("mobile/login"), "https://sys.example.test/000000/mobile/login");
    EXPECT_EQ(client->urlFor("mobile/create"), "https://sys.example.test/000000/mobile/create");
    EXPECT_EQ(client->urlFor("client/x"), "https://api.example.test/velmar/api/123456/client/x");
}

// The byte 0xc1 is never used in MessagePack, so decoding stops at the first byte. The reply left
// in progress never finishes by itself and ends by timeout. The cases share one client, so a
// failure must also leave it ready for the next request.
TEST_F(WebHttpTest, EachWayOfFailingHasItsCode) {
    const struct {
        HttpReply reply;
        ErrorCode code;
        std::string_view message;
    } cases[] = {
        {{HttpReply::Result::ConnectionError, 0, "refused"}, ErrorCode::HttpError, "Request HttpError : refused"},
        {{HttpReply::Result::Success, 200, "", Bytes{0xc1}}, ErrorCode::ResponseParam, "failed decode response"},
        // A reply that decodes but lacks its values is no success.
        {{HttpReply::Result::Success, 200, "", pack(Value::Array{Value::Members{}})},
         ErrorCode::ResponseParam,
         "failed decode response"},
        {{HttpReply::Result::InProgress}, ErrorCode::RequestTimeout, "Request Timeout"},
    };
    for (const auto& c : cases) {
        const auto request = ask(c.reply);
        ASSERT_TRUE(request->isFailed()) << c.message;
        EXPECT_EQ(request->getError()->ErrCode, c.code) << c.message;
        EXPECT_TRUE(request->getError()->ErrMsg.starts_with(c.message)) << request->getError()->ErrMsg;
        EXPECT_FALSE(request->getResponse());
    }
}

TEST_F(WebHttpTest, RetryGoesAgainOnlyAfterAFailure) {
    auto request = ask({HttpReply::Result::ConnectionError, 0, "refused"});
    // The refusing server is still installed, so the second try is refused too; it is run to its
    // end before the next ask replaces the server.
    request->retry();
    EXPECT_EQ(request->RetryCount, 1);
    runUntil([&] { return request->isDone(); });
    const Value good = replyWith(Value::Members{{"session", "x"}}, Value::Array{0, "FR"});
    request = ask({HttpReply::Result::Success, 200, "", pack(good)});
    request->retry();
    EXPECT_EQ(request->RetryCount, 0);
    EXPECT_TRUE(request->isSuccess());
}

TEST_F(WebHttpTest, WithoutAServerNothingIsSent) {
    // The fixture has already made a client with a domain, so the engine starts afresh and the new
    // client is made after the domain is emptied.
    restart();
    platform().settings().set("gameServerDomain", "");
    const Ref<SceneObject> root = SceneObject::create("Client");
    root->addComponent<ScriptRunner>();
    root->addComponent<WebHttp>();
    runFrames(2);
    bool sent = false;
    headless().http().setServer([&](const HttpCall&) {
        sent = true;
        return HttpReply{HttpReply::Result::Success, 200};
    });
    auto request = std::make_shared<GetCountryRequest>();
    request->request();
    runUntil([&] { return request->isDone(); });
    EXPECT_TRUE(request->isFailed());
    EXPECT_FALSE(sent);
}

/// A server on loopback that answers one request with the given body, and keeps what it was sent.
class LoopbackServer {
public:
    explicit LoopbackServer(Bytes body) {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0 here, so the system picks a free one, which getsockname then reads
        // back for the URL.
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Listening starts before the thread, so a client may connect as soon as the constructor
        // returns.
        listen(_socket, 1);
        _thread = std::thread([this, body = std::move(body)] { serve(body); });
    }
    ~LoopbackServer() {
        // The join waits until the one request has been served, so a test that makes a server must
        // also connect to it.
        _thread.join();
        close(_socket);
    }

    int port = 0;
    std::string received;

private:
    void serve(const Bytes& body) {
        const int connection = accept(_socket, nullptr, nullptr);
        char buffer[4096];
        // Read the head, then as much of the body as it announces.
        while (received.find("\r\n\r\n") == std::string::npos) {
            const ssize_t count = read(connection, buffer, sizeof buffer);
            if (count <= 0)
                break;
            received.append(buffer, static_cast<size_t>(count));
        }
        // The name with its colon and space is 16 characters long, and stoul stops at the line
        // end. A head of 150 bytes with a length of 80 gives 230 expected bytes; without the
        // header the body counts as empty.
        const size_t lengthAt = received.find("Content-Length: ");
        const size_t expected = received.find("\r\n\r\n") + 4 +
                                (lengthAt == std::string::npos ? 0 : std::stoul(received.substr(lengthAt + 16)));
        while (received.size() < expected) {
            const ssize_t count = read(connection, buffer, sizeof buffer);
            if (count <= 0)
                break;
            received.append(buffer, static_cast<size_t>(count));
        }
        const std::string head =
            "HTTP/1.1 200 OK\r\nContent-Type: application/x-msgpack\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n";
        write(connection, head.data(), head.size());
        write(connection, body.data(), body.size());
        close(connection);
    }

    int _socket = -1;
    std::thread _thread;
};

TEST_F(WebHttpTest, TalksToARealServerOverTheNetwork) {
    // The status is the string "0" here and is accepted like the number 0.
    LoopbackServer server(pack(replyWith(Value::Members{{"session", "loop"}}, Value::Array{"0", "NZ"})));
    FailureSwitches failures;
    CurlHttp curl(failures);
    // The headless network hands each call to the real client, which goes to the server on loopback.
    headless().http().setServer([&](const HttpCall& call) {
        const auto reply = curl.send(call);
        // At most 500 waits of 10 ms, about 5 seconds, in which update moves the transfer on; the
        // frame stands still meanwhile.
        for (int i = 0; i < 500 && !reply->isDone(); ++i) {
            curl.update();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return *reply;
    });
    client->setBaseURL(fmt::format("http://127.0.0.1:{}/api/", server.port));
    auto request = std::make_shared<GetCountryRequest>();
    request->request();
    ASSERT_TRUE(runUntil([&] { return request->isDone(); }));

    ASSERT_TRUE(request->isSuccess()) << (request->getError() ? request->getError()->ErrMsg : "");
    EXPECT_EQ(request->getResponse()->CountryCode, "NZ");
    // received was complete before the server wrote its answer, so reading it here does not
    // overlap with the writes of the server's thread.
    EXPECT_TRUE(server.received.starts_with("POST /api/client/sys/noauth_get_country HTTP/1.1"));
    EXPECT_NE(server.received.find("Content-Type: application/x-msgpack"), std::string::npos);
}

}  // namespace
}  // namespace tide::WebAPI
