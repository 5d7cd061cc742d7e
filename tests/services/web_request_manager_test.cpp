/*
 * Checks the queue that sends web requests one after another and hands the reply to the text or
 * error action given with the request. The fixture answers calls by the end of their URL, and
 * writes replies, popups and input locks into its own fields, which the tests compare. A failure
 * stops the queue until the error popup is answered, unless the request was told to skip it.
 * Frames have to run between adding a request and reading its result.
 */
#include "services/web_request_manager.h"
#include "data/catalogue.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/http.h"
#include "engine/platform/settings.h"
#include "messages/home/home_layout_messages.h"
#include "messages/popup/popup_messages.h"
#include "support/engine_test.h"
#include "support/script_runner.h"

namespace tide {
namespace {

class WebRequestManagerTest : public EngineTest {
protected:
    WebRequestManagerTest() {
        DataTableCatalogue::loadNow();  // for the popup's words
        const Ref<SceneObject> root = SceneObject::create("Queue");
        root->addComponent<ScriptRunner>();
        queue = root->addComponent<WebRequestManager>();
        FwMessagingSystemManager::attachListener<AppMobileCommonPopupUICtrlMessage>(
            {queue.get(), [this](AppMobileCommonPopupUICtrlMessage& message) {
                 ++popups;
                 popup = message.getPopupParam();
             }});
        FwMessagingSystemManager::attachListener<AppHomeScreenUICtrlMessage>(
            {queue.get(), [this](AppHomeScreenUICtrlMessage& message) {
                 // Locks are counted, not flagged: one taken and one given back end at 0, so a
                 // lock left behind or given back twice shows.
                 locks += message.msgType == AppHomeScreenUICtrlMessage::MsgType::AddProhibitInputCount ? 1 : -1;
             }});
        headless().http().setServer([this](const HttpCall& call) {
            calls.push_back(call);
            if (call.url.ends_with("/fail"))
                return HttpReply{HttpReply::Result::ProtocolError, 500, "HTTP 500"};
            if (call.url.ends_with("/slow"))
                return HttpReply{};
            return HttpReply{HttpReply::Result::Success, 200, "", Bytes{'o', 'k'}};
        });
        runFrames();
    }

    // The action writes the name and the text as one entry, such as one:ok, so that the order
    // across requests can be compared.
    WebRequest::TextAction record(std::string name) {
        return {queue.get(), [this, name](const std::string& text) { events.push_back(name + ":" + text); }};
    }
    WebRequest::ErrorAction recordError(std::string name) {
        // The code passed here is not the HTTP status: the 500 from the server arrives as
        // a:error3.
        return {queue.get(), [this, name](int code, const std::string&) {
                    events.push_back(name + ":error" + std::to_string(code));
                }};
    }

    Ref<WebRequestManager> queue;
    std::vector<HttpCall> calls;
    std::vector<std::string> events;
    int popups = 0;
    PopupParam popup;
    int locks = 0;  ///< Taken less given back.
};

TEST_F(WebRequestManagerTest, RunsRequestsOneAtATimeInOrder) {
    queue->AddGetRequst("https://a.test/one", record("one"), recordError("one"));
    queue->AddGetRequst("https://a.test/two", record("two"), recordError("two"));
    runFrames(3);
    EXPECT_EQ(calls.size(), 1u) << "the second waits for the first";
    ASSERT_TRUE(runUntil([&] { return !queue->isRequestProgress(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"one:ok", "two:ok"}));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].body.empty());
    EXPECT_TRUE(calls[0].headers.empty()) << "no body, no content type";
}

TEST_F(WebRequestManagerTest, AFailureOpensTheErrorPopupUnlessSkipped) {
    auto skipped = std::make_shared<WebRequest>("https://a.test/fail", "GET", "", record("a"), recordError("a"));
    // With the flag set the error action still runs, but no popup opens and the queue goes on to
    // empty itself.
    skipped->skipError();
    queue->AddRequest(skipped);
    ASSERT_TRUE(runUntil([&] { return !queue->isRequestProgress(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"a:error3"}));
    EXPECT_EQ(popups, 0);

    queue->AddGetRequst("https://a.test/fail", record("b"), recordError("b"));
    queue->AddGetRequst("https://a.test/next", record("c"), recordError("c"));
    runFrames(30);
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(queue->isRequestProgress()) << "a failure without the flag holds the queue until its popup answers";
    // These are the two failing calls; the request for next has not been sent, and the popup's
    // answer drops it.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(locks, 1) << "the screens below refuse input while the error is up";
    popup.action();
    EXPECT_FALSE(queue->isRequestProgress()) << "its answer empties the queue";
    EXPECT_EQ(locks, 0);
}

TEST_F(WebRequestManagerTest, ACancelledRequestDropsItsReply) {
    headless().http().setServer([this](const HttpCall& call) {
        calls.push_back(call);
        return HttpReply{HttpReply::Result::Success, 200, "", Bytes{'o', 'k'}};
    });
    auto request = std::make_shared<WebRequest>("https://a.test/x", "POST", "{}", record("x"), recordError("x"));
    queue->AddRequest(request);
    runFrames();
    EXPECT_EQ(request->state(), WebRequest::State::Progress);
    // The call has already gone out, as the count of 1 below shows, so cancelling cannot stop it;
    // it makes both actions stay silent.
    request->cansel();
    runFrames(3);
    EXPECT_EQ(request->state(), WebRequest::State::Cancel);
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(calls.size(), 1u);
    // A body brings the JSON content type with it, while the GET request checked above goes
    // without headers.
    EXPECT_EQ(calls[0].headers, (decltype(calls[0].headers){{"Content-Type", "application/json"}}));
    queue->clear();
}

TEST_F(WebRequestManagerTest, TheCredentialGoesOnlyToTheAgreementService) {
    platform().settings().set("agreeServiceUrl", "https://agree.test/api/");
    platform().settings().set("agreeServiceToken", "Bearer a.b.c");
    // All three requests are sent, but the token goes only with the URL that starts with the
    // configured one; another host or plain http leaves it out.
    queue->AddGetAgreeRequst("https://agree.test/api/consent", record("mine"), recordError("mine"));
    queue->AddGetAgreeRequst("https://elsewhere.test/api/consent", record("other"), recordError("other"));
    queue->AddGetAgreeRequst("http://agree.test/api/consent", record("plain"), recordError("plain"));
    ASSERT_TRUE(runUntil([&] { return !queue->isRequestProgress(); }));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].headers, (decltype(calls[0].headers){{"Authorization", "Bearer a.b.c"}}));
    EXPECT_TRUE(calls[1].headers.empty());
    EXPECT_TRUE(calls[2].headers.empty());
}

}  // namespace
}  // namespace tide
