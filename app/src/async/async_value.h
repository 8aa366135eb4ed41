#pragma once
// The state of something computed asynchronously: loading, loaded with a value, or failed with an error.
// A loading or failed state keeps the last value it had, so screens can go on showing it.

#include <exception>
#include <optional>
#include <utility>

#include <QString>

namespace quorvel {

// The text of an error for notices: a failed file operation in Vietnamese, naming the file by its name
// (fileFailureText); a decoder's message without its "FormatDecodeException(tag): " prefix; what() of any
// other std::exception (the engine's texts are kept as given), else `unknown`; empty without an error.
QString errorText(const std::exception_ptr& error, const QString& unknown = QStringLiteral("Unknown error"));

template <class T>
class AsyncValue {
 public:
  enum class Status { loading, data, error };

  static AsyncValue loading() { return AsyncValue(Status::loading, std::nullopt, nullptr); }
  static AsyncValue data(T value) { return AsyncValue(Status::data, std::move(value), nullptr); }
  static AsyncValue failure(std::exception_ptr error) { return AsyncValue(Status::error, std::nullopt, error); }

  // Loading again, still carrying the current value.
  AsyncValue asLoading() const { return AsyncValue(Status::loading, value_, nullptr); }
  // Failed, still carrying the current value.
  AsyncValue asFailure(std::exception_ptr error) const { return AsyncValue(Status::error, value_, error); }

  Status status() const { return status_; }
  bool isLoading() const { return status_ == Status::loading; }
  bool hasError() const { return status_ == Status::error; }
  bool isData() const { return status_ == Status::data; }
  // The loaded value, or the last value a loading or failed state carries; empty when there is none.
  const std::optional<T>& value() const { return value_; }
  const T* valueOrNull() const { return value_ ? &*value_ : nullptr; }
  std::exception_ptr error() const { return error_; }

 private:
  AsyncValue(Status status, std::optional<T> value, std::exception_ptr error)
      : status_(status), value_(std::move(value)), error_(std::move(error)) {}

  Status status_;
  std::optional<T> value_;
  std::exception_ptr error_;
};

}  // namespace quorvel
