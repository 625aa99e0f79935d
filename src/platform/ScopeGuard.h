#pragma once
// Putting back what a procedure set around a call, however the call ends.
// An exception that the view's edge catches (a fault of the program's own)
// must not leave a depth counted up, a flag raised or a job open behind it:
// the next input would meet a model that is no longer as it was.
//
// The actions run in a destructor, so they must not throw.

#include <exception>
#include <utility>

namespace platform {

// Runs `undo` only when the scope is left by an exception.
template <class F> class OnUnwind {
public:
    explicit OnUnwind(F undo) : undo_(std::move(undo)), exceptions_(std::uncaught_exceptions()) {}
    ~OnUnwind() {
        if (std::uncaught_exceptions() > exceptions_) undo_();
    }
    OnUnwind(const OnUnwind&) = delete;
    OnUnwind& operator=(const OnUnwind&) = delete;

private:
    F undo_;
    int exceptions_;
};

// Runs `action` when the scope is left, however it is left.
template <class F> class OnExit {
public:
    explicit OnExit(F action) : action_(std::move(action)) {}
    ~OnExit() { action_(); }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    F action_;
};

// Sets `var` to `value` for the scope; the old value comes back when it is left.
template <class T> class ValueFor {
public:
    template <class U> ValueFor(T& var, U&& value) : var_(var), old_(std::exchange(var, std::forward<U>(value))) {}
    ~ValueFor() { var_ = std::move(old_); }
    ValueFor(const ValueFor&) = delete;
    ValueFor& operator=(const ValueFor&) = delete;

private:
    T& var_;
    T old_;
};

} // namespace platform
