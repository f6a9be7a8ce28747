/*
 * Keeps the source and boosted values together and raises the event only after both are written,
 * so subscribers read consistent numbers.
 */
#include "game/core/numbers/BigNumber.h"

#include <cmath>

#include "engine/core/Format.h"

namespace Game::Scripts {

namespace {
constexpr float COPY_PRECISION = 1e-6f;
}

int BigNumber::IntValue() const {
    return static_cast<int>(std::nearbyint(_value));
}

std::string BigNumber::ToString() const {
    return Engine::ToText(_value);
}

void BigNumber::Init(float value) {
    _sourceValue = value;
    _value = _boostK * value;
}

void BigNumber::SetValue(float value) {
    Init(value);
    UpdatedEvent.Invoke();
}

void BigNumber::Change(float delta) {
    _delta = delta;
    _sourceValue += delta;
    // With a boost of 2, SetValue(10) gives 20; Change(5) then gives source 15 and value 25, not
    // 30.
    _value += delta;
    UpdatedEvent.Invoke();
}

void BigNumber::CopyFrom(const BigNumber& source) {
    if (std::fabs(source._sourceValue - _sourceValue) >= COPY_PRECISION) {
        SetValue(source._sourceValue);
    }
}

}  // namespace Game::Scripts
