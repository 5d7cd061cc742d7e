/*
 * Checks a future that ends once, by success, failure or disposal, and hands a success or failure
 * to its observers. Observers run inside the call that completes the future, so the tests read the
 * results on the next line without a loop or a thread. The last test awaits a future from a small
 * coroutine, which goes on in the same way from inside Success.
 */
#include "services/util/future.h"

#include <gtest/gtest.h>

#include <string>

namespace tide {
namespace {

TEST(Future, CompletesOnceAndTellsEachObserverOnceInOrder) {
    auto future = std::make_shared<Future<int>>();
    std::string heard;
    for (const char* name : {"a", "b", "c"})
        future->Observe(Future<int>::Callback(
            [&heard, name](const int& value, std::exception_ptr) { heard += name + std::to_string(value); }));
    EXPECT_TRUE(future->MoveNext());
    future->Success(7);
    // The first outcome wins: this failure and the second success change neither the value nor
    // what was heard.
    future->Fail(std::make_exception_ptr(std::runtime_error("late")));
    future->Success(8);
    EXPECT_EQ(heard, "a7b7c7");
    EXPECT_TRUE(future->Succeeded());
    EXPECT_FALSE(future->Failed());
    EXPECT_EQ(future->Value(), 7);
    EXPECT_FALSE(future->MoveNext());

    // One that comes afterwards hears at once.
    future->Observe(Future<int>::Callback(
        [&heard](const int& value, std::exception_ptr) { heard += "d" + std::to_string(value); }));
    EXPECT_EQ(heard, "a7b7c7d7");
}

TEST(Future, AFailureKeepsItsErrorAndTheAwaiterRaisesItAgain) {
    auto future = std::make_shared<Future<>>();
    int errors = 0;
    // Calls with a null error are not counted, so the total of 1 shows that the exception itself
    // arrived.
    future->Observe(IFuture::ErrorObserver([&errors](std::exception_ptr error) { errors += error ? 1 : 0; }));
    future->Fail(std::make_exception_ptr(std::runtime_error("no reply")));
    future->Success();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(future->Completed());
    EXPECT_TRUE(future->Failed());
    const FutureAwaiter<void> awaiter = GetAwaiter(future);
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_THROW(awaiter.GetResult(), std::runtime_error);
    EXPECT_THROW(future->Reset(), std::logic_error);
}

TEST(Future, ADisposedFutureCountsAsCompletedAndTellsNobody) {
    auto future = std::make_shared<Future<int>>();
    int calls = 0;
    const Future<int>::Callback count = [&calls](const int&, std::exception_ptr) { ++calls; };
    future->Observe(count);
    future->Dispose();
    // An observer added after the disposal is not told either, unlike one added after a success.
    future->Observe(count);
    future->Success(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(future->Completed());
    EXPECT_TRUE(future->Disposed());
    EXPECT_FALSE(future->MoveNext());
}

TEST(Future, ACascadeDisposesWhatItHoldsButDoesNotCompleteWithIt) {
    auto first = std::make_shared<Future<int>>();
    auto second = std::make_shared<Future<>>();
    // A null entry among the futures is allowed.
    auto cascade = Future<std::string>::Cascade(first, nullptr, second);
    first->Success(3);
    EXPECT_FALSE(cascade->Completed());
    cascade->Dispose();
    EXPECT_TRUE(first->Disposed());
    EXPECT_TRUE(second->Disposed());

    auto single = std::make_shared<Future<int>>();
    Future<int>::Cascade(single)->Dispose();
    EXPECT_TRUE(single->Disposed());
}

/// The least coroutine that awaits: it runs at once and keeps what it saw.
struct Task {
    struct promise_type {
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        // Not suspending at the end lets the coroutine frame free itself, so Task needs no handle
        // to destroy.
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

// The future is taken by value so that the frame keeps it alive while suspended; seen is a
// reference and must outlive the wait.
Task awaitInto(std::shared_ptr<Future<int>> future, int& seen) {
    seen = co_await future;
}

TEST(Future, ACoroutineAwaitingItGoesOnOnceItSucceeds) {
    auto future = std::make_shared<Future<int>>();
    int seen = 0;
    awaitInto(future, seen);
    EXPECT_EQ(seen, 0);
    future->Success(42);
    EXPECT_EQ(seen, 42);

    int early = 0;
    awaitInto(future, early);
    EXPECT_EQ(early, 42) << "a completed future does not suspend";
}

}  // namespace
}  // namespace tide
