#pragma once

#include <string_view>
#include <tuple>
#include <utility>

namespace Engine {

// One field of a record: its serialized name and the member it reads and writes.
template <class C, class M>
struct FieldInfo {
    using Class = C;
    using Type = M;
    std::string_view Name;
    M C::*Member;
};

template <class C, class M>
constexpr FieldInfo<C, M> Field(std::string_view name, M C::*member) {
    return {name, member};
}

// A record describes its fields once, in declaration order, and that one list serves JSON (saves,
// settings, assets, templates) and the sheet import:
//   struct CostData {
//       GameParamType Resource{}; int Amount = 0;
//       static constexpr auto Fields() {
//           return std::tuple{FRONTIER_FIELD(CostData, Resource), FRONTIER_FIELD(CostData, Amount)};
//       }
//   };
// A derived record lists its base first: std::tuple_cat(Base::Fields(), std::tuple{...}).
// Fields that are not listed are not serialized.
#define FRONTIER_FIELD(Class, member) ::Engine::Field(#member, &Class::member)

template <class T>
concept Described = requires {
    T::Fields();
};

// Calls f(name, member) for every described field of the record, in order.
template <Described T, class F>
void ForEachField(T& record, F&& f) {
    std::apply([&](const auto&... field) { (f(field.Name, record.*(field.Member)), ...); }, T::Fields());
}

template <Described T, class F>
void ForEachField(const T& record, F&& f) {
    std::apply([&](const auto&... field) { (f(field.Name, record.*(field.Member)), ...); }, T::Fields());
}

template <Described T>
constexpr size_t FieldCount() {
    return std::tuple_size_v<decltype(T::Fields())>;
}

}  // namespace Engine
