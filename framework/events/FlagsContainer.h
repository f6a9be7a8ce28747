#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/events/Event.h"
#include "framework/tools/EnumTools.h"

namespace GeneralTools {

// A set of bit flags of the enumeration T (values are bit masks over a 32-bit signed integer) with a change
// event. The event is raised after a bit has changed, once per changed value; a call that changes nothing
// raises nothing. The game keeps its persistent flags in one and saves its Value.
template <Engine::NamedEnum T>
class FlagsContainer {
public:
    using ChangeFlagDelegate = Event<T, bool>;

    FlagsContainer() : _allValues(Tools::EnumTools::GetValues<T>(true)) {
        for (const auto value : _allValues) {
            _allValuesInt.push_back(static_cast<std::int32_t>(value));
        }
    }

    ChangeFlagDelegate& ChangedEvent() { return _changedEvent; }

    T Value() const { return static_cast<T>(_flagsValue); }

    // True when every bit of the flag is set, so Has(0) is true.
    bool Has(std::int32_t flag) const { return (flag & _flagsValue) == flag; }
    bool Has(T flag) const { return Has(static_cast<std::int32_t>(flag)); }

    bool HasAny(std::int32_t flag) const { return (flag & _flagsValue) > 0; }
    bool HasAny(T flag) const { return HasAny(static_cast<std::int32_t>(flag)); }

    void Set(T flag) { Set(flag, true); }
    void Clear(T flag) { Set(flag, false); }

    void Set(T flag, bool active) {
        if (active == Has(flag)) {
            return;
        }
        const auto bits = static_cast<std::int32_t>(flag);
        _flagsValue = active ? (_flagsValue | bits) : (_flagsValue ^ bits);
        _changedEvent.Invoke(flag, active);
    }

    // Takes over the named flags of source, one change event per flag that differs, in ascending order.
    // Bits that name no value are neither copied nor cleared.
    void CopyFrom(T source) {
        const auto sourceBits = static_cast<std::int32_t>(source);
        for (const auto value : _allValues) {
            const auto bits = static_cast<std::int32_t>(value);
            const bool wanted = (sourceBits & bits) == bits;
            if (wanted != Has(bits)) {
                _flagsValue = wanted ? (_flagsValue | bits) : (_flagsValue ^ bits);
                _changedEvent.Invoke(value, wanted);
            }
        }
    }

    void Clear() {
        for (const auto value : _allValues) {
            const auto bits = static_cast<std::int32_t>(value);
            if (Has(bits)) {
                _flagsValue ^= bits;
                _changedEvent.Invoke(value, false);
            }
        }
    }

private:
    ChangeFlagDelegate _changedEvent;
    std::vector<T> _allValues;
    std::vector<std::int32_t> _allValuesInt;
    std::int32_t _flagsValue = 0;
};

}  // namespace GeneralTools
