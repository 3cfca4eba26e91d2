#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Fields.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// Walks the declared fields of records and components for a reader or writer of data (JSON and
// templates live in the data layer). A data field of a type the walk does not know is a compile
// error rather than a field that silently never loads; copy-only fields are passed over.
namespace rs {

// Points a reference at target; false when target is not of the reference's type.
using RefAssign = std::function<bool(Object* target)>;

class FieldArchive {
public:
    virtual ~FieldArchive() = default;

    virtual bool reading() const = 0;
    // A value that could not be taken (wrong kind, out of range): the field keeps its value.
    virtual void Mismatch(const char* expected) = 0;

    virtual void Value(int64_t& value) = 0;
    virtual void Value(uint64_t& value) = 0;
    virtual void Value(double& value) = 0;
    // Floats go through double unless the archive can keep them shorter.
    virtual void Value(float& value) {
        double wide = value;
        Value(wide);
        if (reading()) {
            value = static_cast<float>(wide);
        }
    }
    virtual void Value(bool& value) = 0;
    virtual void Value(std::string& value) = 0;

    // Reading: false when the current value is not a record (nothing is read).
    virtual bool BeginRecord() = 0;
    virtual void EndRecord() = 0;
    // Reading: false when the member is absent (the field keeps its default).
    virtual bool BeginMember(const char* name) = 0;
    virtual void EndMember() = 0;
    // Writing passes the size; reading answers it. Reading: false when not a list.
    virtual bool BeginList(size_t& size) = 0;
    virtual void BeginElement(size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndList() = 0;

    // Writing reads current; reading calls assign with the target, possibly later (once every
    // object the data names exists).
    virtual void Reference(const Object* current, RefAssign assign) = 0;
};

template <class T, class = void>
struct IsCompleteType : std::false_type {};
template <class T>
struct IsCompleteType<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

template <class T>
struct IsStdVector : std::false_type {};
template <class E, class A>
struct IsStdVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class E, size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t L, class E, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, E, Q>> : std::true_type {};

template <class T>
struct IsGlmQuat : std::false_type {};
template <class E, glm::qualifier Q>
struct IsGlmQuat<glm::qua<E, Q>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

// A type takes part in data by providing ArchiveCustom(FieldArchive&, T&) next to it.
template <class T>
concept HasCustomArchive = requires(FieldArchive& archive, T& value) {
    ArchiveCustom(archive, value);
};

template <class T>
constexpr bool IsArchivable();

template <class T>
constexpr bool IsArchivableRef() {
    if constexpr (IsRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(std::declval<T>().get())>;
        // A target only declared where the fields are walked cannot be checked, so it is refused.
        if constexpr (IsCompleteType<Target>::value) {
            return std::is_base_of_v<Object, Target>;
        } else {
            return false;
        }
    } else {
        return false;
    }
}

template <class T>
constexpr bool IsArchivable() {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        return true;
    } else if constexpr (IsStdVector<T>::value) {
        // Reading makes fresh elements, so they must be constructible without arguments.
        return std::is_default_constructible_v<typename T::value_type> &&
               IsArchivable<typename T::value_type>();
    } else if constexpr (IsStdArray<T>::value) {
        return IsArchivable<typename T::value_type>();
    } else if constexpr (IsGlmVector<T>::value || IsGlmQuat<T>::value) {
        return std::is_arithmetic_v<typename T::value_type>;
    } else if constexpr (IsRef<T>::value) {
        return IsArchivableRef<T>();
    } else if constexpr (HasCustomArchive<T>) {
        return true;
    } else if constexpr (HasFields<T>) {
        return !std::is_base_of_v<Object, T>;
    } else {
        return false;
    }
}

template <class T>
void ArchiveValue(FieldArchive& archive, T& value);

template <class T>
void ArchiveFields(FieldArchive& archive, T& object) {
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using Member = std::remove_reference_t<decltype(object.*(field.member))>;
                    if constexpr (std::remove_cvref_t<decltype(field)>::kInData) {
                        static_assert(IsArchivable<Member>(),
                                      "a field declared with RS_F has a type data cannot hold: give it "
                                      "fields or ArchiveCustom, make a Ref's target complete here, or "
                                      "declare it with RS_F_COPY");
                        if (archive.BeginMember(field.name)) {
                            ArchiveValue(archive, object.*(field.member));
                            archive.EndMember();
                        }
                    }
                }(),
                ...);
        },
        T::Fields());
}

// The object a reference of type T finds at target: a component of that type on an object.
template <class T>
T* RefTargetOf(Object* target) {
    if (target == nullptr) {
        return nullptr;
    }
    if (T* exact = dynamic_cast<T*>(target)) {
        return exact;
    }
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (object == nullptr) {
        if (auto* transform = dynamic_cast<Transform*>(target)) {
            object = transform->gameObject();
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            object = component->gameObject();
        }
    }
    if (object == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        return object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return object->transform();
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return object->GetComponent<T>();
    } else {
        return nullptr;
    }
}

template <class I>
void ArchiveInteger(FieldArchive& archive, I& value) {
    if constexpr (std::is_signed_v<I>) {
        int64_t wide = value;
        archive.Value(wide);
        if (archive.reading()) {
            if (wide < std::numeric_limits<I>::min() || wide > std::numeric_limits<I>::max()) {
                archive.Mismatch("an integer in range");
            } else {
                value = static_cast<I>(wide);
            }
        }
    } else {
        uint64_t wide = value;
        archive.Value(wide);
        if (archive.reading()) {
            if (wide > std::numeric_limits<I>::max()) {
                archive.Mismatch("an integer in range");
            } else {
                value = static_cast<I>(wide);
            }
        }
    }
}

template <class List>
void ArchiveElements(FieldArchive& archive, List& list, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        archive.BeginElement(i);
        if constexpr (std::is_same_v<typename List::value_type, bool>) {
            bool flag = list[i];  // std::vector<bool> hands out proxies
            ArchiveValue(archive, flag);
            list[i] = flag;
        } else {
            ArchiveValue(archive, list[i]);
        }
        archive.EndElement();
    }
}

template <class T>
void ArchiveValue(FieldArchive& archive, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        archive.Value(value);
    } else if constexpr (std::is_integral_v<T>) {
        ArchiveInteger(archive, value);
    } else if constexpr (std::is_same_v<T, float>) {
        archive.Value(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        double wide = value;
        archive.Value(wide);
        if (archive.reading()) {
            value = static_cast<T>(wide);
        }
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        ArchiveInteger(archive, number);
        if (archive.reading()) {
            value = static_cast<T>(number);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        archive.Value(value);
    } else if constexpr (IsStdVector<T>::value) {
        size_t size = value.size();
        if (archive.BeginList(size)) {
            if (archive.reading()) {
                value.clear();
                value.resize(size);  // fresh elements, so absent members keep their defaults
            }
            ArchiveElements(archive, value, size);
            archive.EndList();
        }
    } else if constexpr (IsStdArray<T>::value) {
        size_t size = value.size();
        if (archive.BeginList(size)) {
            ArchiveElements(archive, value, std::min(size, value.size()));
            archive.EndList();
        }
    } else if constexpr (IsGlmVector<T>::value || IsGlmQuat<T>::value) {
        static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
        if (archive.BeginRecord()) {
            for (glm::length_t i = 0; i < value.length(); ++i) {
                if (archive.BeginMember(kAxes[i])) {
                    ArchiveValue(archive, value[i]);
                    archive.EndMember();
                }
            }
            archive.EndRecord();
        }
    } else if constexpr (IsRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(value.get())>;
        archive.Reference(value.get(), [&value](Object* target) {
            Target* typed = RefTargetOf<Target>(target);
            value = typed;
            return target == nullptr || typed != nullptr;
        });
    } else if constexpr (HasCustomArchive<T>) {
        ArchiveCustom(archive, value);
    } else if constexpr (HasFields<T>) {
        if (archive.BeginRecord()) {
            ArchiveFields(archive, value);
            archive.EndRecord();
        }
    }
}

}  // namespace rs
