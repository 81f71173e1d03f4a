#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/commands/binding/immortal.h"
#include "engine/commands/entries/data/storage.h"

namespace lumora {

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
    };

    MemberTable(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            if (row.id >= size()) rows_.resize(row.id + 1);
            rows_[row.id] = row;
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
