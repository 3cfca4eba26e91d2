/*
 * Fills a vector of records while JsonScanner walks the text. Read gives the scanner a Handler,
 * whose callbacks wrap each plain value in a Scalar for OnScalar, while brackets opening and
 * closing move depth_ or skipping_. The Take functions convert a Scalar into a member and return
 * null on success or a phrase for what was expected, which is counted and logged before reading
 * goes on. A callback returns false only when the top value is not an array, and Read then gives
 * none.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/JsonScanner.h"
#include "platform/runtime/FieldArchive.h"
#include "platform/runtime/Fields.h"

namespace rs {

// A record whose declared fields are all numbers, flags, enumerations, texts or lists of those.
template <class T>
constexpr bool IsFlatValue() {
    return std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
}
// A list is judged by its element type, so a list of lists is not flat.
template <class T>
constexpr bool IsFlatField() {
    if constexpr (IsStdVector<T>::value) {
        return IsFlatValue<typename T::value_type>();
    } else {
        return IsFlatValue<T>();
    }
}
template <class T>
constexpr bool IsFlatRecord() {
    using FieldTuple = decltype(T::Fields());
    // The lambda exists to name the indexes I, over which the fold checks each field's type. A
    // record without fields passes, since an empty && fold is true.
    return []<size_t... I>(std::index_sequence<I...>) {
        return (IsFlatField<typename std::tuple_element_t<I, FieldTuple>::Type>() && ...);
    }
    (std::make_index_sequence<std::tuple_size_v<FieldTuple>>());
}

// Reads a JSON array of flat records straight into the records, without building the document
// first: a long stored list is read several times faster. The result is the one JsonRecord gives
// for the same text: absent members keep their defaults, unknown members are ignored, a member of
// the wrong kind (or a number out of the field's range) keeps its default and is logged, an
// element that is not an object is a default record, and text that is not JSON or not an array
// gives none.
class JsonFlatListReader {
public:
    template <class T>
    static std::optional<std::vector<T>> Read(std::string_view text, int* unread = nullptr) {
        static_assert(IsFlatRecord<T>(), "only records of numbers, flags, texts and their lists");
        Handler<T> handler;
        const bool parsed = JsonScanner::Scan(text, handler);
        // Written before the checks below, so the caller gets the count even when the result is
        // none.
        if (unread != nullptr) {
            *unread = handler.mismatches;
        }
        if (!parsed || !handler.done) {
            return std::nullopt;
        }
        // The list is a member of handler rather than a local of its own, so without std::move it
        // would be copied.
        return std::move(handler.list);
    }

private:
    // One value of the text as a reader met it.
    struct Scalar {
        // The kind tells which of the values below counts; the others stay at their defaults.
        enum class Kind { Null, Bool, Int, UInt, Float, Text };
        Kind kind = Kind::Null;
        bool flag = false;
        int64_t whole = 0;
        uint64_t natural = 0;
        double real = 0;
        // Points at the string passed to the Text callback and does not own it. Take moves the
        // contents out, so a Scalar is used within its callback and its text taken once.
        std::string* text = nullptr;
    };

    // Writes why a member kept its value: the element's index, its member's name, what was expected.
    static void LogMismatch(size_t element, const char* member, const char* expected);

    // The upper limit is compared as unsigned, but only after negative values have been let
    // through, as a negative cast to unsigned would look huge. For int8_t, 127 passes and 200
    // fails.
    template <class I>
    static bool InRange(int64_t value) {
        return value >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
               (value < 0 ||
                static_cast<uint64_t>(value) <= static_cast<uint64_t>(std::numeric_limits<I>::max()));
    }
    // Follows JsonReader's rule for signed integers: a real with no fraction counts, so 3.0 gives
    // 3 while 3.5 is refused. The target is written only on success.
    template <class I>
    static const char* TakeSigned(const Scalar& value, I& into) {
        int64_t wide = 0;
        if (value.kind == Scalar::Kind::Int) {
            wide = value.whole;
        } else if (value.kind == Scalar::Kind::UInt) {
            // Checked before the cast, which would turn 9223372036854775808 into a negative
            // number.
            if (value.natural > static_cast<uint64_t>(INT64_MAX)) {
                return "an integer in range";
            }
            wide = static_cast<int64_t>(value.natural);
        } else if (value.kind == Scalar::Kind::Float && std::trunc(value.real) == value.real &&
                   std::fabs(value.real) < 9.0e18) {
            // The bound of 9.0e18 lies below 2^63, about 9.22e18, so this cast cannot overflow.
            // NaN has already failed the trunc comparison and infinity the bound.
            wide = static_cast<int64_t>(value.real);
        } else {
            return "an integer";
        }
        if (!InRange<I>(wide)) {
            return "an integer in range";
        }
        into = static_cast<I>(wide);
        return nullptr;
    }
    // Unlike TakeSigned, this refuses reals even without a fraction: 3.0 is not accepted for an
    // unsigned field, just as in JsonReader.
    template <class I>
    static const char* TakeUnsigned(const Scalar& value, I& into) {
        uint64_t wide = 0;
        if (value.kind == Scalar::Kind::UInt) {
            wide = value.natural;
        } else if (value.kind == Scalar::Kind::Int && value.whole >= 0) {
            wide = static_cast<uint64_t>(value.whole);
        } else {
            return "a non-negative integer";
        }
        if (wide > static_cast<uint64_t>(std::numeric_limits<I>::max())) {
            return "an integer in range";
        }
        into = static_cast<I>(wide);
        return nullptr;
    }
    static const char* TakeReal(const Scalar& value, double& into) {
        switch (value.kind) {
            case Scalar::Kind::Int:
                // Whole numbers beyond 2^53 may be rounded to the nearest double.
                into = static_cast<double>(value.whole);
                return nullptr;
            case Scalar::Kind::UInt:
                into = static_cast<double>(value.natural);
                return nullptr;
            case Scalar::Kind::Float:
                if (!std::isfinite(value.real)) {
                    return "a finite number";
                }
                into = value.real;
                return nullptr;
            default:
                return "a number";
        }
    }
    static const char* TakeFloat(const Scalar& value, float& into) {
        // TakeReal needs a double to write to; the float itself is not touched until the range has
        // been checked.
        double wide = into;
        if (const char* problem = TakeReal(value, wide)) {
            return problem;
        }
        // Past the largest float a conversion is undefined; up to where it would round to
        // infinity the nearest float is the largest one.
        constexpr double kLargest = std::numeric_limits<float>::max();
        // This is the midpoint between the largest float, 0x1.fffffep127, and 2^128. 3.4028235e38
        // lies just above the largest float but below the midpoint and becomes the largest float,
        // while 3.5e38 is refused.
        constexpr double kRoundsToInfinity = 0x1.ffffffp127;
        if (std::fabs(wide) >= kRoundsToInfinity) {
            return "a number within the range of a float";
        }
        into = std::fabs(wide) > kLargest ? static_cast<float>(wide > 0 ? kLargest : -kLargest)
                                          : static_cast<float>(wide);
        return nullptr;
    }
    // Converts value into a field or list element; what was expected when it cannot.
    template <class V>
    static const char* Take(const Scalar& value, V& into) {
        // bool has to be tested before the integer branches, because the standard traits count it
        // as an integral type.
        if constexpr (std::is_same_v<V, bool>) {
            if (value.kind != Scalar::Kind::Bool) {
                return "true or false";
            }
            into = value.flag;
            return nullptr;
        } else if constexpr (std::is_enum_v<V>) {
            // An enumeration is read as its underlying number, so the range check is that of the
            // underlying type and not of the declared enumerators.
            auto number = static_cast<std::underlying_type_t<V>>(into);
            const char* problem = Take(value, number);
            if (problem == nullptr) {
                into = static_cast<V>(number);
            }
            return problem;
        } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
            return TakeSigned(value, into);
        } else if constexpr (std::is_integral_v<V>) {
            return TakeUnsigned(value, into);
        } else if constexpr (std::is_same_v<V, float>) {
            return TakeFloat(value, into);
        } else if constexpr (std::is_floating_point_v<V>) {
            // Serves double and long double alike.
            double wide = into;
            const char* problem = TakeReal(value, wide);
            if (problem == nullptr) {
                into = static_cast<V>(wide);
            }
            return problem;
        } else {
            if (value.kind != Scalar::Kind::Text) {
                return "a text";
            }
            // Moving avoids copying each text of a long list, and leaves the callback's string
            // without its contents.
            into = std::move(*value.text);
            return nullptr;
        }
    }

    // The parse events of one list. Depths: 0 the top, 1 inside the list, 2 inside a record,
    // 3 inside a record's list member; skipping_ counts the levels of a value being passed over.
    template <class T>
    class Handler : public JsonScanner::Listener {
    public:
        // The last element is the record being filled; members are written straight into it.
        std::vector<T> list;
        int mismatches = 0;
        // Becomes true when the outermost array closes.
        bool done = false;

        // An empty Scalar has the kind Null, which no Take branch accepts, so a null member keeps
        // its default and is logged.
        bool Null() override { return OnScalar({}); }
        bool Bool(bool value) override {
            Scalar scalar;
            scalar.kind = Scalar::Kind::Bool;
            scalar.flag = value;
            return OnScalar(scalar);
        }
        bool Integer(int64_t value) override {
            Scalar scalar;
            scalar.kind = Scalar::Kind::Int;
            scalar.whole = value;
            return OnScalar(scalar);
        }
        bool Unsigned(uint64_t value) override {
            Scalar scalar;
            scalar.kind = Scalar::Kind::UInt;
            scalar.natural = value;
            return OnScalar(scalar);
        }
        bool Real(double value) override {
            Scalar scalar;
            scalar.kind = Scalar::Kind::Float;
            scalar.real = value;
            return OnScalar(scalar);
        }
        bool Text(std::string& value) override {
            Scalar scalar;
            scalar.kind = Scalar::Kind::Text;
            scalar.text = &value;
            return OnScalar(scalar);
        }
        bool BeginObject() override { return OnNested(true); }
        bool BeginArray() override {
            // The first array at the top is the list itself.
            if (skipping_ == 0 && depth_ == 0) {
                depth_ = 1;
                return true;
            }
            // Only an array for a known list member is entered. The defaults are cleared first, so
            // the elements replace them and an empty array gives an empty list. field_ moves to
            // listField_, leaving no member pending when the array closes and depth_ returns to 2.
            if (skipping_ == 0 && depth_ == 2 && field_ >= 0 && FieldIsList(field_)) {
                ClearList(field_);
                listField_ = field_;
                field_ = -1;
                depth_ = 3;
                return true;
            }
            return OnNested(false);
        }
        bool Key(std::string& name) override {
            // Keys inside a skipped value are ignored. An unknown name sets field_ to -1, which
            // makes its value pass without a log entry.
            if (skipping_ == 0 && depth_ == 2) {
                field_ = FieldIndex(name);
            }
            return true;
        }
        // Brackets in JSON pair up, so objects and arrays can share one way of closing.
        bool EndObject() override { return OnEnd(); }
        bool EndArray() override { return OnEnd(); }

    private:
        using FieldTuple = decltype(T::Fields());
        static constexpr size_t kFieldCount = std::tuple_size_v<FieldTuple>;

        int FieldIndex(std::string_view name) const {
            for (size_t i = 0; i < kFieldCount; ++i) {
                // A copy-only field has a view with a null data pointer, which tells it apart from
                // an empty name, so that a key "" cannot match it.
                if (names_[i].data() != nullptr && names_[i] == name) {
                    return static_cast<int>(i);
                }
            }
            return -1;
        }
        // The names of the fields in data, in order; a copy-only field has none.
        static std::array<std::string_view, kFieldCount> Names(const FieldTuple& fields) {
            std::array<std::string_view, kFieldCount> names{};
            size_t index = 0;
            std::apply(
                [&](const auto&... field) {
                    ((names[index++] = field.kInData ? std::string_view(field.name) : std::string_view()),
                     ...);
                },
                fields);
            return names;
        }
        // Calls fn(field) for the field at index.
        template <class Fn>
        void WithField(int index, Fn&& fn) {
            int at = 0;
            std::apply([&](const auto&... field) { ((at++ == index ? fn(field) : void()), ...); }, fields_);
        }
        bool FieldIsList(int index) {
            bool isList = false;
            WithField(index, [&](const auto& field) {
                isList = IsStdVector<typename std::remove_cvref_t<decltype(field)>::Type>::value;
            });
            return isList;
        }
        void ClearList(int index) {
            WithField(index, [&](const auto& field) {
                using Member = typename std::remove_cvref_t<decltype(field)>::Type;
                if constexpr (IsStdVector<Member>::value) {
                    (list.back().*(field.member)).clear();
                }
            });
        }
        const char* FieldName(int index) {
            const char* name = "";
            WithField(index, [&](const auto& field) { name = field.name; });
            return name;
        }
        void Mismatch(const char* member, const char* expected) {
            ++mismatches;
            // The index is that of the newest record, so a record must be added before a mismatch
            // about it is logged.
            LogMismatch(list.empty() ? 0 : list.size() - 1, member, expected);
        }
        // A member's value (depth 2) or an element of a list member (depth 3).
        void TakeInto(int index, const Scalar& value, bool element) {
            WithField(index, [&](const auto& field) {
                using Member = typename std::remove_cvref_t<decltype(field)>::Type;
                Member& member = list.back().*(field.member);
                const char* problem = nullptr;
                if constexpr (IsStdVector<Member>::value) {
                    // A plain value where a list belongs leaves the default list whole, since only
                    // BeginArray clears it.
                    if (!element) {
                        problem = "an array";
                    } else if constexpr (std::is_same_v<typename Member::value_type, bool>) {
                        // std::vector<bool> packs its elements and cannot hand out a bool&, so the
                        // value goes through a local.
                        bool flag = false;
                        problem = Take(value, flag);
                        member.push_back(flag);
                    } else {
                        // The element is added before it is converted, so a bad one stays as a
                        // default and later ones keep their positions: [1, "x", 3] in a list of
                        // int gives 1, 0, 3.
                        member.emplace_back();
                        problem = Take(value, member.back());
                    }
                } else {
                    problem = Take(value, member);
                }
                if (problem != nullptr) {
                    Mismatch(field.name, problem);
                }
            });
        }
        bool OnScalar(const Scalar& value) {
            if (skipping_ > 0) {
                return true;
            }
            switch (depth_) {
                case 0:
                    return false;  // a lone value where a list belongs
                case 1:
                    // The default record keeps the positions of the elements after it: [5, {}]
                    // gives two records and logs "[0]".
                    list.emplace_back();
                    Mismatch("", "an object");
                    return true;
                case 2:
                    if (field_ >= 0) {
                        TakeInto(field_, value, false);
                    }
                    // The member has had its value; the next one waits for its own Key.
                    field_ = -1;
                    return true;
                default:
                    TakeInto(listField_, value, true);
                    return true;
            }
        }
        // An object or array that opens where it is not read: passed over, after noting why.
        bool OnNested(bool object) {
            // Inside a skipped value only the nesting is counted.
            if (skipping_ > 0) {
                ++skipping_;
                return true;
            }
            switch (depth_) {
                case 0:
                    return false;
                case 1:
                    list.emplace_back();
                    if (object) {
                        depth_ = 2;
                        // No key has been met in the new record yet.
                        field_ = -1;
                        return true;
                    }
                    Mismatch("", "an object");
                    break;
                case 2:
                    // A list member that gets its array is handled in BeginArray, so a list field
                    // seen here has met an object. Unknown members are skipped without a log
                    // entry.
                    if (field_ >= 0) {
                        Mismatch(FieldName(field_), FieldIsList(field_) ? "an array" : "a value");
                    }
                    field_ = -1;
                    break;
                default:
                    // A nested value inside a list member still takes up a default element, as a
                    // plain value of the wrong kind does.
                    WithField(listField_, [&](const auto& field) {
                        using Member = typename std::remove_cvref_t<decltype(field)>::Type;
                        if constexpr (IsStdVector<Member>::value) {
                            (list.back().*(field.member)).emplace_back();
                        }
                    });
                    Mismatch(FieldName(listField_), "a value");
                    break;
            }
            // Counts the bracket just opened. While [[1]] is passed over, skipping_ goes 1, 2, 1,
            // 0 and depth_ stays the same.
            skipping_ = 1;
            return true;
        }
        bool OnEnd() {
            if (skipping_ > 0) {
                --skipping_;
                return true;
            }
            // Going from 3 to 2 returns to the record, from 2 to 1 ends it, and from 1 to 0 ends
            // the list and sets done.
            --depth_;
            done = depth_ == 0;
            return true;
        }

        // Must stay declared before names_, which is built from it; members are initialised in the
        // order of declaration.
        FieldTuple fields_ = T::Fields();
        std::array<std::string_view, kFieldCount> names_ = Names(fields_);
        int depth_ = 0;
        int skipping_ = 0;
        // The field named by the latest key, or -1 when none is pending or the name is unknown.
        int field_ = -1;
        int listField_ = -1;
    };
};

}  // namespace rs
