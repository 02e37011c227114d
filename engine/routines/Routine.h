// A resumable routine: a C++20 coroutine that the RoutineScheduler steps once
// per frame. Inside one, `co_await` a wait (WaitForFrame, WaitForSeconds, ...)
// or another Routine, which then runs to completion before the caller goes on.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        // The scheduler's record of the top-level routine this frame belongs
        // to; a nested routine inherits it from its caller when awaited.
        RoutineTask* task = nullptr;
        // Who resumes when this routine ends (empty for a top-level routine).
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Nothing runs until the scheduler starts it (or a caller awaits it).
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto next = h.promise().continuation) {
                    return next;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return !handle_ || handle_.done(); }

    // Awaiting a routine from another routine runs it at once, inside the
    // caller's frame step, and resumes the caller when it has finished. An
    // exception that escapes the inner routine comes out of the co_await.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().task = parent.promise().task;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() const {
                if (child && child.promise().exception) {
                    std::rethrow_exception(child.promise().exception);
                }
            }
        };
        return Awaiter{handle_};
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() { return std::exchange(handle_, {}); }
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

}  // namespace engine
