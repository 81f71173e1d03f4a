#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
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

    /// What kind of member this is, as the field dumps tell them apart.
    enum class Shape {
        kNone,
        kScalar,  ///< One number.
        kArray,   ///< Numbers of a fixed count.
        kVector,  ///< Numbers in an array that the engine resizes.
        kSpan,    ///< Numbers that a function has picked out of a field.
        kText,
        kObject,  ///< An engine object, held or referred to.
        kList,    ///< Engine objects.
        kField,   ///< A plain value of another kind, such as a matrix.
    };
    Shape shape() const { return shape_; }
    bool empty() const { return shape_ == Shape::kNone || (!field_ && !values_ && !target_); }

    /// The number of numbers, or of list elements.
    int count() const { return static_cast<int>(count_); }
    /// Where the member is: the first number, the object, the field; null for none.
    const void* address() const {
        switch (shape_) {
            case Shape::kScalar:
            case Shape::kArray:
            case Shape::kVector:
            case Shape::kSpan: return values_;
            case Shape::kObject: return target_;
            default: return field_;
        }
    }
    const std::type_info* field_type() const { return field_type_; }
    engine::Object* target() const { return target_; }

    /// A number as the dumps write it: integers in decimal, floats in their shortest exact form.
    std::string ElementText(int index) const {
        return index >= 0 && index < count() && format_ ? format_(values_, index) : std::string();
    }

    /// The elements of a list, null ones included.
    std::vector<engine::Object*> Items() const {
        std::vector<engine::Object*> items;
        if (collect_) collect_(list_, items);
        return items;
    }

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
            shape_ = Shape::kScalar;
        } else if constexpr (std::is_base_of_v<engine::Object, T>) {
            target_ = &member;
            shape_ = Shape::kObject;
        } else if constexpr (std::is_convertible_v<T&, engine::Object*>) {
            target_ = member;
            shape_ = Shape::kObject;
        } else if constexpr (std::is_base_of_v<engine::RegistryBase, T>) {
            count_ = member.size();
            DescribeList(member);
        } else if constexpr (std::is_same_v<T, std::string>) {
            DescribeArray(std::span(member));
            shape_ = Shape::kText;
        } else if constexpr (requires { typename T::value_type; }) {
            DescribeArray(std::span(member));
            if constexpr (std::is_arithmetic_v<typename T::value_type>) {
                if constexpr (requires { member.resize(0); }) {
                    shape_ = Shape::kVector;
                } else {
                    shape_ = field_ ? Shape::kArray : Shape::kSpan;
                }
            } else if constexpr (requires(typename T::value_type element) {
                                     { element.get() } -> std::convertible_to<engine::Object*>;
                                 }) {
                DescribeList(member);
            }
        } else {
            shape_ = Shape::kField;
        }
    }

    template <class T, std::size_t kExtent>
    void DescribeArray(std::span<T, kExtent> elements) {
        count_ = elements.size();
        if constexpr (std::is_arithmetic_v<T>) {
            value_type_ = &typeid(T);
            values_ = elements.data();
            format_ = [](const void* values, int index) {
                return NumberText(static_cast<const T*>(values)[index]);
            };
        }
    }

    template <class List>
    void DescribeList(const List& list) {
        shape_ = Shape::kList;
        list_ = &list;
        collect_ = [](const void* whole, std::vector<engine::Object*>& items) {
            for (const auto& item : *static_cast<const List*>(whole)) {
                if constexpr (requires { item.get(); }) {
                    items.push_back(item.get());
                } else {
                    items.push_back(item);
                }
            }
        };
    }

    template <class T>
    static std::string NumberText(T number) {
        if constexpr (std::is_floating_point_v<T>) {
            std::array<char, 32> text{};
            const auto end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
            return std::string(text.data(), end);
        } else {
            return std::to_string(+number);
        }
    }

    const std::type_info* field_type_ = nullptr;
    void* field_ = nullptr;
    const std::type_info* value_type_ = nullptr;
    void* values_ = nullptr;
    std::size_t count_ = 0;
    engine::Object* target_ = nullptr;
    Shape shape_ = Shape::kNone;
    std::string (*format_)(const void* values, int index) = nullptr;
    const void* list_ = nullptr;
    void (*collect_)(const void* list, std::vector<engine::Object*>& items) = nullptr;
};

}  // namespace lumora
