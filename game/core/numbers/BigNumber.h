#pragma once

#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "framework/events/Event.h"

namespace Game::Scripts {

// A float amount with its unboosted source value, a boost factor and the last change. Every set or change
// raises UpdatedEvent. The boost factor is 1 unless data says otherwise, so in play the value equals the
// source value. Numbers are shared objects (subscriptions capture them): not copyable.
class BigNumber {
public:
    BigNumber() = default;
    explicit BigNumber(float value) : _sourceValue(value), _value(value) {}
    virtual ~BigNumber() = default;
    BigNumber(const BigNumber&) = delete;
    BigNumber& operator=(const BigNumber&) = delete;
    BigNumber(BigNumber&&) = default;
    BigNumber& operator=(BigNumber&&) = default;

    GeneralTools::Event<> UpdatedEvent;

    float Value() const { return _value; }
    float Delta() const { return _delta; }
    float SourceValue() const { return _sourceValue; }
    // The value rounded to the nearest integer, halves to even (2.5 gives 2, 3.5 gives 4).
    int IntValue() const;
    // The boost factor truncated to an integer.
    int BoostK() const { return static_cast<int>(_boostK); }

    virtual std::string ToString() const;
    // Source value v, value boost * v, then UpdatedEvent.
    virtual void SetValue(float value);
    // What the value would be for the source value v; changes nothing.
    virtual double GetValue(float value) const { return static_cast<double>(_boostK * value); }
    // Adds delta to the source value and to the value (the delta is not boosted), then UpdatedEvent.
    virtual void Change(float delta);
    void Change(const BigNumber& delta) { Change(delta.Value()); }

    // Takes the source's source value through SetValue when it differs by 1e-6 or more; otherwise nothing
    // happens, and no event is raised.
    void CopyFrom(const BigNumber& source);

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(BigNumber, _sourceValue), FRONTIER_FIELD(BigNumber, _value),
                          FRONTIER_FIELD(BigNumber, _boostK)};
    }

protected:
    // Source value v, value boost * v, without an event.
    void Init(float value);

private:
    float _sourceValue = 0;
    float _value = 0;
    float _boostK = 1;
    float _delta = 0;
};

}  // namespace Game::Scripts
