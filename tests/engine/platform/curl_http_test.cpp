/*
 * Sends real HTTP requests over the loopback interface to a small server in another thread, and
 * checks what each side received. The main thread sends and polls while the server thread blocks
 * in accept, read and write, so the two must overlap in time.
 */
#include "engine/platform/desktop/curl_http.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <future>

#include "engine/platform/failure_switches.h"

namespace tide {
namespace {

/// Answers one request on this machine, and gives back what it received up to the end of the body "ping".
std::string serveOnce(int listener, const std::string& reply) {
    const int connection = accept(listener, nullptr, nullptr);
    std::string request;
    // Stops at the body's last letter rather than at the end of the stream: the client keeps the
    // connection open while it waits for the reply.
    for (char letter; !request.ends_with("\r\n\r\nping") && read(connection, &letter, 1) == 1;)
        request += letter;
    EXPECT_GT(write(connection, reply.data(), reply.size()), 0);
    close(connection);
    return request;
}

TEST(CurlHttp, PostsToAServerAndReadsNoFiles) {
    FailureSwitches failures;
    CurlHttp http(failures);
    const auto call = [&](const HttpCall& request) {
        const auto reply = http.send(request);
        while (!reply->isDone())
            http.update();
        return *reply;
    };
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    // No port was given, so bind chose a free one; it is read back here for the address below.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    listen(listener, 1);
    setenv("no_proxy", "127.0.0.1", 1);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/api";

    for (const auto& [status, result] :
         {std::pair("200", HttpReply::Result::Success), std::pair("503", HttpReply::Result::ProtocolError)}) {
        // The reply states no length: closing the connection ends its body.
        auto request =
            std::async(std::launch::async, serveOnce, listener, "HTTP/1.0 " + std::string(status) + " \r\n\r\npong");
        const HttpReply reply = call({url, "POST", {{"X-Tide", "high"}}, {'p', 'i', 'n', 'g'}});
        EXPECT_EQ(reply.result, result);
        EXPECT_EQ(reply.text(), "pong");
        EXPECT_THAT(request.get(), AllOf(testing::StartsWith("POST /api"), testing::HasSubstr("X-Tide: high")));
    }
    close(listener);
    EXPECT_EQ(call({"file:///etc/passwd"}).result, HttpReply::Result::ConnectionError);
}

}  // namespace
}  // namespace tide
