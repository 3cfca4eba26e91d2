#pragma once

#include <tuple>
#include <type_traits>

// Each component and record declares its fields once; copying, JSON and templates are all
// driven from that one declaration.
//
//   class Weapon : public rs::Component {
//       RS_COMPONENT(Weapon, rs::Component)
//   public:
//       float range = 5;
//       RS_FIELDS(RS_F(range))
//   };
//
//   struct ChapterInfo {
//       RS_RECORD(ChapterInfo)
//       int Id = 0;
//       RS_FIELDS(RS_F(Id))
//   };

namespace rs {

template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
    using Type = M;
};

template <class C, class M>
constexpr Field<C, M> MakeField(const char* name, M C::*member) {
    return {name, member};
}

struct NoFields {
    static constexpr std::tuple<> Fields() { return {}; }
};

template <class T>
concept HasFields = requires {
    T::Fields();
};

// Calls fn(name, value) for every declared field of obj, base fields first.
template <class T, class Fn>
void ForEachField(T& obj, Fn&& fn) {
    using Plain = std::remove_const_t<T>;
    std::apply([&](const auto&... field) { (fn(field.name, obj.*(field.member)), ...); }, Plain::Fields());
}

// Assigns every declared field of src to dst.
template <class T>
void CopyFields(T& dst, const T& src) {
    std::apply([&](const auto&... field) { ((dst.*(field.member) = src.*(field.member)), ...); },
               T::Fields());
}

}  // namespace rs

#define RS_F(member) ::rs::MakeField(#member, &Self::member)
#define RS_FIELDS(...)                                                        \
    static auto Fields() {                                                    \
        return std::tuple_cat(Super::Fields(), std::make_tuple(__VA_ARGS__)); \
    }
#define RS_RECORD(Type) \
public:                 \
    using Self = Type;  \
    using Super = ::rs::NoFields;
#define RS_RECORD_BASE(Type, Base) \
public:                            \
    using Self = Type;             \
    using Super = Base;
