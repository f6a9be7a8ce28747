#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

struct RoutineState;

// A routine: a C++20 coroutine that runs on the main thread. It starts only when given to Routines::Start
// or when another routine awaits it (co_await Child();), and then runs until its first wait. A routine that
// awaits another resumes when that one ends; an exception in the awaited one comes out of the co_await.
// Waits: WaitFrame(), WaitSeconds(s), WaitRealMilliseconds(ms) (Awaitables.h).
class Task {
public:
    struct promise_type {
        RoutineState* Routine = nullptr;       // the routine this coroutine runs in
        std::coroutine_handle<> Continuation;  // who awaits it, if anyone
        std::exception_ptr Error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                    const auto next = done.promise().Continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    // co_await task: runs it inside the awaiting routine.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle Child;
            bool await_ready() const noexcept { return !Child || Child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                Child.promise().Routine = parent.promise().Routine;
                Child.promise().Continuation = parent;
                return Child;
            }
            void await_resume() const {
                if (Child && Child.promise().Error) {
                    std::rethrow_exception(Child.promise().Error);
                }
            }
        };
        return Awaiter{_handle};
    }

    // Hands the coroutine over (to the scheduler).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Task(Handle handle) : _handle(handle) {}
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }

    Handle _handle;
};

}  // namespace Engine
