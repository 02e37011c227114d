// Results of framework operations: success, or a failure carrying the error.
//
//   UiResult<UiError>            Ok or an error
//   UiResult<UiElement*, UiError> the element, or an error
//
//   auto result = sorbel.Open("SettingsPanel");
//   result.Match([](UiElement* e) { ... }, [](const UiError& e) { Log(e.message()); });
#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

namespace korvel::Commons::Sorbel {

template <class A, class B = void>
class UiResult;

// Success without a value, or an error.
template <class TError>
class [[nodiscard]] UiResult<TError, void> {
public:
    static UiResult Ok() { return UiResult(); }
    UiResult(TError error) : error_(std::move(error)) {}  // NOLINT: an error converts to a failure

    bool IsSuccess() const { return !error_.has_value(); }
    // The error of a failure; asking a success for one is a programming error.
    const TError& error() const {
        if (!error_) {
            throw std::logic_error("UiResult: a success has no error");
        }
        return *error_;
    }

private:
    UiResult() = default;
    std::optional<TError> error_;
};

// A value on success, an error otherwise.
template <class TValue, class TError>
class [[nodiscard]] UiResult {
public:
    UiResult(TValue value) : value_(std::move(value)) {}  // NOLINT: a value converts to a success
    UiResult(TError error) : error_(std::move(error)) {}  // NOLINT: an error converts to a failure

    bool IsSuccess() const { return value_.has_value(); }
    const TValue& value() const {
        if (!value_) {
            throw std::logic_error("UiResult: a failure has no value");
        }
        return *value_;
    }
    const TError& error() const {
        if (!error_) {
            throw std::logic_error("UiResult: a success has no error");
        }
        return *error_;
    }
    // Calls success(value) or failure(error) and returns what it returns.
    template <class S, class F>
    decltype(auto) Match(S&& success, F&& failure) const {
        if (value_) {
            return std::forward<S>(success)(*value_);
        }
        return std::forward<F>(failure)(*error_);
    }

private:
    std::optional<TValue> value_;
    std::optional<TError> error_;
};

}  // namespace korvel::Commons::Sorbel
