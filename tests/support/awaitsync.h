#pragma once

#include "core/apperror.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>

// Runs an awaitable (a QCoro task, a QFuture) to completion in a nested event
// loop and returns its result or rethrows its failure. QCoro::waitFor would never
// return if the awaitable threw.
template <class A> struct AwaitResult;
template <class T> struct AwaitResult<QFuture<T>> { using type = T; };
template <class T> struct AwaitResult<QCoro::Task<T>> { using type = T; };

template <class Awaitable> auto awaitSync(Awaitable &&awaitable) {
    using T = typename AwaitResult<std::decay_t<Awaitable>>::type;
    // A void result is held as a bool, so one body serves both kinds.
    using Held = std::conditional_t<std::is_void_v<T>, bool, std::decay_t<T>>;
    QEventLoop loop;
    std::exception_ptr failure;
    std::optional<Held> result;
    bool done = false;
    auto body = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::forward<Awaitable>(awaitable);
                result.emplace(true);
            } else {
                result.emplace(co_await std::forward<Awaitable>(awaitable));
            }
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto task = body();
    if (!done)
        loop.exec();
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

// The message of the failure of an awaitable, or an empty text when it succeeded.
template <class Awaitable> QString failureOf(Awaitable &&awaitable) {
    try {
        awaitSync(std::forward<Awaitable>(awaitable));
    } catch (const std::exception &error) {
        return errorText(error);
    }
    return {};
}
