#pragma once
// A value that arrives later, with its completion and error handlers run
// on the main thread. The producer (often a worker) holds a Promise and
// completes it; the completion is posted to the main thread's queue and
// handlers run when the next frame drains it. A handler added after the
// outcome is known runs at once (the caller is on the main thread).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/MainThread.h"

namespace vexa {

template <typename T>
class Future {
 public:
  using CompleteHandler = std::function<void(const T&)>;
  using ErrorHandler = std::function<void(const std::string&)>;

  Future() : state_(std::make_shared<State>()) {}

  bool isComplete() const { return state_->value.has_value(); }
  bool isError() const { return state_->error.has_value(); }
  // Set once complete.
  const T& value() const { return *state_->value; }
  const std::string& error() const { return *state_->error; }

  const Future& onComplete(CompleteHandler fn) const {
    if (state_->value) {
      fn(*state_->value);
    } else if (!state_->error) {
      state_->completeHandlers.push_back(std::move(fn));
    }
    return *this;
  }
  const Future& onError(ErrorHandler fn) const {
    if (state_->error) {
      fn(*state_->error);
    } else if (!state_->value) {
      state_->errorHandlers.push_back(std::move(fn));
    }
    return *this;
  }

  // A future that already holds its value or error.
  static Future withValue(T value) {
    Future f;
    f.state_->value = std::move(value);
    return f;
  }
  static Future withError(std::string message) {
    Future f;
    f.state_->error = std::move(message);
    return f;
  }

 private:
  template <typename U>
  friend class Promise;
  struct State {
    std::optional<T> value;
    std::optional<std::string> error;
    std::vector<CompleteHandler> completeHandlers;
    std::vector<ErrorHandler> errorHandlers;
  };
  std::shared_ptr<State> state_;
};

template <typename T>
class Promise {
 public:
  Future<T> future() const { return future_; }

  // Safe from any thread: the outcome lands on the main thread.
  void complete(T value) const {
    auto state = future_.state_;
    mainThreadQueue().post([state, v = std::move(value)]() mutable {
      if (state->value || state->error) return;
      state->value = std::move(v);
      auto handlers = std::move(state->completeHandlers);
      state->errorHandlers.clear();
      for (auto& h : handlers) h(*state->value);
    });
  }
  void error(std::string message) const {
    auto state = future_.state_;
    mainThreadQueue().post([state, m = std::move(message)]() mutable {
      if (state->value || state->error) return;
      state->error = std::move(m);
      auto handlers = std::move(state->errorHandlers);
      state->completeHandlers.clear();
      for (auto& h : handlers) h(*state->error);
    });
  }

 private:
  Future<T> future_;
};

}  // namespace vexa
