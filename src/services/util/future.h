#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace tide {

/// Something that lets go of what it holds when it is disposed of.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A result that comes later: completed once, with a value or an error, and telling its observers in the order in
/// which they came. A routine waits on it as on an enumerator (`while (future->MoveNext()) co_await NextFrame;`), a
/// coroutine may `co_await` it, and disposing of it disposes of what it cascades to. For one thread only.
class IFuture : public IDisposable {
public:
    using ErrorObserver = std::function<void(std::exception_ptr)>;

    virtual bool Succeeded() const = 0;
    /// Also true once disposed of.
    virtual bool Completed() const = 0;
    virtual bool Failed() const = 0;
    virtual bool Disposed() const = 0;
    virtual std::exception_ptr Error() const = 0;
    virtual void Observe(ErrorObserver observer) = 0;

    // As an enumerator.
    /// Always nothing.
    const void* Current() const { return nullptr; }
    /// True while it is neither completed nor disposed of.
    bool MoveNext() const { return !Completed() && !Disposed(); }
    /// A future cannot start again.
    [[noreturn]] void Reset() const { throw std::logic_error("a future cannot be reset"); }
};

/// A future with a value.
template <class T>
class IFutureOf : public IFuture {
public:
    using Callback = std::function<void(const T&, std::exception_ptr)>;

    virtual const T& Value() const = 0;
    virtual void Observe(Callback observer) = 0;
    using IFuture::Observe;
};

/// The future that a producer completes. Make it with `std::make_shared<Future<T>>()` and hand it out;
/// `Future<>` has no value.
template <class T = void>
class Future final : public IFutureOf<T> {
public:
    using typename IFutureOf<T>::Callback;
    using ErrorObserver = IFuture::ErrorObserver;

    enum Flags : uint8_t { kSucceeded = 1, kCompleted = 2, kDisposed = 4, kNotSucceeded = 254, kAll = 255 };

    /// One link of the list of observers.
    struct Observer {
        Callback m_Callback;
        std::shared_ptr<Observer> Next;
    };
    /// Disposes of every future of an array that can be disposed of.
    struct ArrayCascader final : IDisposable {
        std::vector<std::shared_ptr<IDisposable>> m_Array;

        explicit ArrayCascader(std::vector<std::shared_ptr<IDisposable>> array) : m_Array(std::move(array)) {}
        void Dispose() override {
            for (const std::shared_ptr<IDisposable>& element : m_Array) {
                if (element)
                    element->Dispose();
            }
        }
    };

    bool Succeeded() const override { return (m_Flags & kSucceeded) != 0; }
    bool Completed() const override { return (m_Flags & kCompleted) != 0; }
    bool Failed() const override { return Completed() && !Succeeded(); }
    bool Disposed() const override { return (m_Flags & kDisposed) != 0; }
    std::exception_ptr Error() const override { return m_Error; }
    const T& Value() const override { return m_Value; }

    // Completing it; only the first completion counts.
    void Success(T value) {
        if (Completed())
            return;
        m_Value = std::move(value);
        m_Flags |= kSucceeded | kCompleted;
        tell();
    }
    void Fail(std::exception_ptr error) {
        if (Completed())
            return;
        m_Error = std::move(error);
        m_Flags = (m_Flags & kNotSucceeded) | kCompleted;
        tell();
    }

    /// Called at once if it has completed; never once it has been disposed of.
    void Observe(Callback observer) override {
        if (Disposed() || !observer)
            return;
        if (Completed()) {
            observer(m_Value, m_Error);
            return;
        }
        if (std::holds_alternative<std::monostate>(m_Observers)) {
            m_Observers = std::move(observer);
            return;
        }
        auto node = std::make_shared<Observer>(Observer{std::move(observer), nullptr});
        if (Callback* single = std::get_if<Callback>(&m_Observers)) {
            auto first = std::make_shared<Observer>(Observer{std::move(*single), node});
            m_Observers = std::move(first);
        } else {
            m_LastObserver->Next = node;
        }
        m_LastObserver = std::move(node);
    }
    void Observe(ErrorObserver observer) override {
        if (observer)
            Observe(
                Callback([observer = std::move(observer)](const T&, std::exception_ptr error) { observer(error); }));
    }

    void Dispose() override {
        m_Flags |= kCompleted | kDisposed;
        if (const std::shared_ptr<IDisposable> cascaded = std::exchange(m_Cascaded, nullptr))
            cascaded->Dispose();
    }

    // A future that disposes of others when it is disposed of; its owner completes it.
    static std::shared_ptr<Future> Cascade(std::shared_ptr<IDisposable> future) {
        auto cascade = std::make_shared<Future>();
        cascade->m_Cascaded = std::move(future);
        return cascade;
    }
    static std::shared_ptr<Future> Cascade(std::vector<std::shared_ptr<IDisposable>> futures) {
        return Cascade(std::make_shared<ArrayCascader>(std::move(futures)));
    }
    static std::shared_ptr<Future> Cascade(std::shared_ptr<IDisposable> first, std::shared_ptr<IDisposable> second) {
        return Cascade(std::vector{std::move(first), std::move(second)});
    }
    static std::shared_ptr<Future> Cascade(std::shared_ptr<IDisposable> first, std::shared_ptr<IDisposable> second,
                                           std::shared_ptr<IDisposable> third) {
        return Cascade(std::vector{std::move(first), std::move(second), std::move(third)});
    }

private:
    /// Each observer once, in order; not once disposed of.
    void tell() {
        if (Disposed())
            return;
        auto observers = std::exchange(m_Observers, std::monostate{});
        m_LastObserver = nullptr;
        if (Callback* single = std::get_if<Callback>(&observers)) {
            (*single)(m_Value, m_Error);
        } else if (auto* first = std::get_if<std::shared_ptr<Observer>>(&observers)) {
            for (std::shared_ptr<Observer> node = *first; node; node = node->Next)
                node->m_Callback(m_Value, m_Error);
        }
    }

    uint8_t m_Flags = 0;
    T m_Value{};
    std::exception_ptr m_Error;
    /// None, the one observer, or the first link of a list of them.
    std::variant<std::monostate, Callback, std::shared_ptr<Observer>> m_Observers;
    std::shared_ptr<Observer> m_LastObserver;
    std::shared_ptr<IDisposable> m_Cascaded;
};

/// A future without a value: it only succeeds or fails.
template <>
class Future<void> final : public IFuture {
public:
    bool Succeeded() const override { return m_Inner->Succeeded(); }
    bool Completed() const override { return m_Inner->Completed(); }
    bool Failed() const override { return m_Inner->Failed(); }
    bool Disposed() const override { return m_Inner->Disposed(); }
    std::exception_ptr Error() const override { return m_Inner->Error(); }

    void Success() { m_Inner->Success(true); }
    void Fail(std::exception_ptr error) { m_Inner->Fail(std::move(error)); }
    void Observe(ErrorObserver observer) override { m_Inner->Observe(std::move(observer)); }
    void Dispose() override { m_Inner->Dispose(); }

private:
    std::shared_ptr<Future<bool>> m_Inner = std::make_shared<Future<bool>>();
};

/// What a coroutine awaits: `co_await GetAwaiter(future)`, or `co_await future` itself.
template <class T>
struct FutureAwaiter {
    std::shared_ptr<IFutureOf<T>> m_Future;

    bool IsCompleted() const { return m_Future->Completed(); }
    void OnCompleted(std::function<void()> continuation) {
        m_Future->Observe(
            IFuture::ErrorObserver([continuation = std::move(continuation)](std::exception_ptr) { continuation(); }));
    }
    /// The value; the error of a failure is raised again as it was first raised.
    const T& GetResult() const {
        if (m_Future->Failed() && m_Future->Error())
            std::rethrow_exception(m_Future->Error());
        return m_Future->Value();
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) {
        OnCompleted([handle] { handle.resume(); });
    }
    const T& await_resume() const { return GetResult(); }
};

/// The same for a future without a value.
template <>
struct FutureAwaiter<void> {
    std::shared_ptr<IFuture> m_Future;

    bool IsCompleted() const { return m_Future->Completed(); }
    void OnCompleted(std::function<void()> continuation) {
        m_Future->Observe(
            IFuture::ErrorObserver([continuation = std::move(continuation)](std::exception_ptr) { continuation(); }));
    }
    void GetResult() const {
        if (m_Future->Failed() && m_Future->Error())
            std::rethrow_exception(m_Future->Error());
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) {
        OnCompleted([handle] { handle.resume(); });
    }
    void await_resume() const { GetResult(); }
};

// The extensions of futures.
template <class T>
FutureAwaiter<T> GetAwaiter(std::shared_ptr<Future<T>> future) {
    return {std::move(future)};
}
template <class T>
FutureAwaiter<T> operator co_await(std::shared_ptr<Future<T>> future) {
    return GetAwaiter(std::move(future));
}
/// The same object, as its interface.
template <class T>
std::shared_ptr<IFutureOf<T>> AsIFuture(std::shared_ptr<Future<T>> future) {
    return future;
}

}  // namespace tide
