#pragma once

#include <memory>

namespace Engine {

// Read side of a cancellation: routines started with a token stop (their frames destroyed, never resumed)
// at the next engine update after its source cancels. A default token never cancels.
class CancelToken {
public:
    CancelToken() = default;
    bool IsCancelled() const { return _flag && *_flag; }

private:
    friend class CancelSource;
    explicit CancelToken(std::shared_ptr<const bool> flag) : _flag(std::move(flag)) {}
    std::shared_ptr<const bool> _flag;
};

// Owned by whoever owns the routines (a model, a view): cancels them when asked and when it is destroyed,
// so routines end with their owner. Move-only.
class CancelSource {
public:
    CancelSource() : _flag(std::make_shared<bool>(false)) {}
    ~CancelSource() { Cancel(); }
    CancelSource(const CancelSource&) = delete;
    CancelSource& operator=(const CancelSource&) = delete;
    CancelSource(CancelSource&&) = default;
    CancelSource& operator=(CancelSource&& other) noexcept {
        if (this != &other) {
            Cancel();
            _flag = std::move(other._flag);
        }
        return *this;
    }

    void Cancel() {
        if (_flag) {
            *_flag = true;
        }
    }
    bool IsCancelled() const { return _flag && *_flag; }
    CancelToken Token() const { return CancelToken(_flag); }

private:
    std::shared_ptr<bool> _flag;
};

}  // namespace Engine
