#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

// The immutable argument list of one message. Values are stored by kind; enumerations travel as
// their integer and objects as untyped pointers, read back with the type the message's layout
// states. Reading the wrong kind logs an error and gives a zero value.
class Args {
  public:
    using Value = std::variant<bool, int, std::int64_t, float, double, std::string, engine::Vec2,
                               engine::Vec3, const void*>;

    Args() = default;

    template <typename... T>
    static Args Of(T&&... values) {
        Args args;
        args.values_.reserve(sizeof...(T));
        (args.values_.push_back(ToValue(std::forward<T>(values))), ...);
        return args;
    }
    // The shared list of a message without arguments.
    static const Args& Empty();

    size_t Count() const { return values_.size(); }
    bool Bool(size_t index) const { return Read<bool>(index); }
    int Int(size_t index) const { return Read<int>(index); }
    std::int64_t Int64(size_t index) const { return Read<std::int64_t>(index); }
    float Float(size_t index) const { return Read<float>(index); }
    double Double(size_t index) const { return Read<double>(index); }
    std::string String(size_t index) const { return Read<std::string>(index); }
    engine::Vec2 Vec2(size_t index) const { return Read<engine::Vec2>(index); }
    engine::Vec3 Vec3(size_t index) const { return Read<engine::Vec3>(index); }
    template <typename E>
    E Enum(size_t index) const {
        return static_cast<E>(Read<int>(index));
    }
    template <typename T>
    T* Object(size_t index) const {
        return static_cast<T*>(const_cast<void*>(Read<const void*>(index)));
    }

  private:
    template <typename T>
    static Value ToValue(T&& value) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_enum_v<Plain>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_pointer_v<Plain> && !std::is_same_v<Plain, const char*> &&
                             !std::is_same_v<Plain, char*>) {
            return static_cast<const void*>(value);
        } else if constexpr (std::is_convertible_v<T, std::string> &&
                             !std::is_same_v<Plain, bool>) {
            return std::string(std::forward<T>(value));
        } else {
            return Value(std::in_place_type<Plain>, std::forward<T>(value));
        }
    }

    template <typename T>
    T Read(size_t index) const {
        if (index < values_.size())
            if (const T* value = std::get_if<T>(&values_[index])) return *value;
        ReportBadRead(index);
        return T{};
    }
    void ReportBadRead(size_t index) const;

    std::vector<Value> values_;
};
