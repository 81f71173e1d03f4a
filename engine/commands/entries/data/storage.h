#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/base/object.h"
#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"

namespace lumora {

/// Where a member of an engine object or class is at this moment, and of what kind. Asked for
/// anything that it is not, it gives null or an empty span.
class Storage {
public:
    /// No member.
    Storage() = default;

    /// Describes a field, or what a function has made of one: a span of numbers or a pointer to an
    /// object.
    template <class T>
    static Storage Of(T&& member) {
        Storage storage;
        if constexpr (std::is_lvalue_reference_v<T>) {
            storage.field_type_ = &typeid(member);
            storage.field_ = &member;
        }
        storage.Describe(member);
        return storage;
    }

    /// The field itself: a `std::string`, a `Matrix`, a `Registry`, a `std::vector` to resize ...
    template <class T>
    T* Field() const {
        return field_type_ && *field_type_ == typeid(T) ? static_cast<T*>(field_) : nullptr;
    }

    /// The numbers of a scalar or of an array.
    template <class T>
    std::span<T> Values() const {
        if (!value_type_ || *value_type_ != typeid(T)) return {};
        return {static_cast<T*>(values_), count_};
    }

    /// The object that the member is or refers to.
    template <class T>
    T* Target() const {
        return dynamic_cast<T*>(target_);
    }

    /// Sizes a `std::vector<T>` and gives its start. Refuses a negative count.
    template <class T>
    T* Resize(int count) const {
        auto* const values = Field<std::vector<T>>();
        if (!values || count < 0) return nullptr;
        values->resize(count);
        return values->data();
    }

    const char* Text() const {
        const std::string* const text = Field<std::string>();
        return text ? text->c_str() : nullptr;
    }
    void SetText(const std::string& text) const {
        if (std::string* const field = Field<std::string>()) *field = text;
    }

    /// The length of a list of objects.
    int ListCount() const { return value_type_ ? 0 : static_cast<int>(count_); }

    /// The element of a `Registry<T>` at the cursor, which advances: the last element for a cursor
    /// past the end, and `fallback` when there is none.
    template <class T, class Family>
    Family* NextItem(int* cursor, Family* fallback) const {
        const auto* const list = Field<engine::Registry<T>>();
        if (!list || !cursor) return fallback;
        T* const item = list->at((*cursor)++);
        return item ? item : list->empty() ? fallback : list->back();
    }

    template <class T>
    void Append(T* item) const {
        auto* const list = Field<engine::Registry<T>>();
        if (list && item) list->Append(*item);
    }
    template <class T>
    void Remove(T* item) const {
        auto* const list = Field<engine::Registry<T>>();
        if (list && item) list->Remove(*item);
    }

private:
    template <class T>
    void Describe(T& member) {
        if constexpr (std::is_arithmetic_v<T>) {
            DescribeArray(std::span(&member, 1));
        } else if constexpr (std::is_base_of_v<engine::Object, T>) {
            target_ = &member;
        } else if constexpr (std::is_convertible_v<T&, engine::Object*>) {
            target_ = member;
        } else if constexpr (std::is_base_of_v<engine::RegistryBase, T>) {
            count_ = member.size();
        } else if constexpr (requires { typename T::value_type; }) {
            DescribeArray(std::span(member));
        }
    }

    template <class T, std::size_t kExtent>
    void DescribeArray(std::span<T, kExtent> elements) {
        count_ = elements.size();
        if constexpr (std::is_arithmetic_v<T>) {
            value_type_ = &typeid(T);
            values_ = elements.data();
        }
    }

    const std::type_info* field_type_ = nullptr;
    void* field_ = nullptr;
    const std::type_info* value_type_ = nullptr;
    void* values_ = nullptr;
    std::size_t count_ = 0;
    engine::Object* target_ = nullptr;
};

}  // namespace lumora
