#pragma once

#include <tuple>
#include <type_traits>

// Each component and record declares its fields once; copying, JSON and templates are all
// driven from that one declaration. A field declared with RS_F must be of a type data can hold
// (the data walk refuses to compile otherwise); RS_F_COPY declares one that is only copied.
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

// inData is false for a field that is only copied with its object and never reaches data files.
template <class C, class M, bool inData = true>
struct Field {
    const char* name;
    M C::*member;
    using Type = M;
    static constexpr bool kInData = inData;
};

template <class C, class M>
constexpr Field<C, M> MakeField(const char* name, M C::*member) {
    return {name, member};
}

template <class C, class M>
constexpr Field<C, M, false> MakeCopyOnlyField(const char* name, M C::*member) {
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
// A field that is copied with its object but left out of data (a loaded asset, a live pointer).
#define RS_F_COPY(member) ::rs::MakeCopyOnlyField(#member, &Self::member)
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
