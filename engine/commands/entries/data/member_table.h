#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/commands/binding/immortal.h"
#include "engine/commands/entries/data/field_dump.h"
#include "engine/commands/entries/data/storage.h"

namespace lumora {

/// How the field dumps show a member. By default they show it as its kind suggests: a number or a
/// text on one line, an array of fixed size element by element, an engine array by a preview of
/// its first two elements, an object or a list by address, followed by its own dump.
struct DumpStyle {
    enum Kind { kAsKind, kHidden, kAddress, kPreview, kElements, kSlots, kGrid, kLeading };

    Kind kind = kAsKind;
    /// The elements of a preview or of a leading run, or the row length of a grid.
    int count = 0;
    const char* label = nullptr;  ///< In place of the member's name.
};

namespace dump {
inline constexpr DumpStyle kHidden{DumpStyle::kHidden};
inline constexpr DumpStyle kAddress{DumpStyle::kAddress};  ///< The address alone.
inline constexpr DumpStyle kElements{DumpStyle::kElements};
inline constexpr DumpStyle kSlots{DumpStyle::kSlots};  ///< Only the slots that hold an object.
constexpr DumpStyle Preview(int count) { return {DumpStyle::kPreview, count}; }
constexpr DumpStyle Grid(int row_length) { return {DumpStyle::kGrid, row_length}; }
constexpr DumpStyle Label(const char* label) { return {DumpStyle::kAsKind, 0, label}; }
/// The first `count` elements of an array on the member's own line: "name: 4" for one,
/// "name 0: 4 1: 5" for more.
constexpr DumpStyle Leading(int count) { return {DumpStyle::kLeading, count}; }
}  // namespace dump

/// Called for each member of a table: its name, how to show it, and where it is.
using DumpVisit =
    std::function<void(const char* name, const DumpStyle& style, const Storage& member)>;

/// A class whose members the field dumps can show.
struct DumpedClass {
    const std::type_info* type = nullptr;
    /// The object as an `engine::Object`; null for a plain value.
    const engine::Object* (*as_object)(const void* object) = nullptr;
    /// The object as this class, or null when it is of another.
    const void* (*from_object)(const engine::Object* object) = nullptr;
    /// Calls `visit` for each row, in the order of the table, with the member of `object`; with
    /// a null `object`, for the statics.
    void (*walk)(const void* object, const DumpVisit& visit) = nullptr;
    const void* key = nullptr;  ///< `&kDumpKey<Class>`.
};

/// Where the tables of the field dumps are found: those of `EveryDumpedClass`.
class DumpCatalog {
public:
    /// Null for a class without a table.
    static const DumpedClass* Find(const std::type_info& type);
    static const DumpedClass* Find(const void* key);
};

template <class Class>
class MemberTable;

template <class Class>
const MemberTable<Class>& MembersOf();

/// What the catalog holds of `Class`; in the source file of its table, where it is complete.
template <class Class>
DumpedClass DescribeDumpedClass() {
    DumpedClass dumped{
        .type = &typeid(Class),
        .walk =
            [](const void* object, const DumpVisit& visit) {
                MembersOf<Class>().Walk(const_cast<Class*>(static_cast<const Class*>(object)),
                                        visit);
            },
        .key = &kDumpKey<Class>,
    };
    if constexpr (std::is_base_of_v<engine::Object, Class>) {
        dumped.as_object = [](const void* object) -> const engine::Object* {
            return static_cast<const Class*>(object);
        };
        dumped.from_object = [](const engine::Object* object) -> const void* {
            return dynamic_cast<const Class*>(object);
        };
    }
    return dumped;
}

/// Every class that has a member table. A new table needs a line there.
std::vector<DumpedClass> EveryDumpedClass();

/// The members of the engine class `Class` that the command layer can reach, by id. It serves all
/// data-access entries of that class.
template <class Class>
class MemberTable {
public:
    struct Row {
        Row() = default;

        /// `where` is the address of a member or of a static, a function of the object that
        /// gives what `Storage::Of` takes, or a function that gives the address of a static.
        template <class Where>
        Row(int row_id, const char* row_name, Where where) : id(row_id), name(row_name) {
            if constexpr (std::is_invocable_v<Where, Class&>) {
                locate = [where](Class* object) {
                    return object ? Storage::Of(std::invoke(where, *object)) : Storage();
                };
            } else if constexpr (std::is_invocable_v<Where>) {
                locate = [where](Class*) { return Storage::Of(*where()); };
            } else {
                locate = [where](Class*) { return Storage::Of(*where); };
            }
        }

        int id = 0;
        const char* name = nullptr;
        std::function<Storage(Class*)> locate;

        /// The same, shown by the field dumps in this way.
        template <class Where>
        Row(int row_id, const char* row_name, Where where, DumpStyle style)
            : Row(row_id, row_name, where) {
            dump = style;
        }

        DumpStyle dump;
    };

    /// The field dumps show the members in the order of `rows`.
    MemberTable(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            if (row.id >= size()) rows_.resize(row.id + 1);
            rows_[row.id] = row;
            listed_.push_back(row.id);
        }
    }

    /// Calls `visit(name, style, member)` for each member of `object` in the order of the table,
    /// or for each static when `object` is null.
    void Walk(Class* object, const DumpVisit& visit) const {
        for (const int id : listed_) {
            const Row& row = rows_[id];
            const Storage shared = row.locate(nullptr);
            if (shared.empty() == !object) continue;
            visit(row.name, row.dump, object ? row.locate(object) : shared);
        }
    }

    /// Null for an id without a member.
    const Row* Find(int id) const {
        return id >= 0 && id < size() && rows_[id].name ? &rows_[id] : nullptr;
    }

    /// A static needs no object.
    Storage Locate(Class* object, int id) const {
        const Row* const row = Find(id);
        return row ? row->locate(object) : Storage();
    }

private:
    int size() const { return static_cast<int>(rows_.size()); }

    std::vector<Row> rows_;
    std::vector<int> listed_;
};

/// Specialised in the `<class>_data.cpp` of each class; called once.
template <class Class>
MemberTable<Class> DescribeMembers();

template <class Class>
const MemberTable<Class>& MembersOf() {
    static const Immortal<MemberTable<Class>> table(DescribeMembers<Class>());
    return table.value;
}

/// A member of `object`, which may be null or of a class other than `Class`: then there is none.
template <class Class, class Family>
Storage Locate(Family* object, int id) {
    if constexpr (std::is_same_v<Class, Family>) {
        return MembersOf<Class>().Locate(object, id);
    } else {
        return MembersOf<Class>().Locate(dynamic_cast<Class*>(object), id);
    }
}

/// A static or a registry, by the id of its class.
Storage LocateStatic(int class_id, int id);

}  // namespace lumora
