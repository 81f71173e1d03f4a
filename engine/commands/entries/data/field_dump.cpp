#include "engine/commands/entries/data/field_dump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/commands/binding/immortal.h"
#include "engine/commands/entries/data/member_table.h"
#include "platform/io/debug_log.h"

namespace lumora {
namespace {

struct Catalog {
    Catalog() {
        for (const DumpedClass& dumped : EveryDumpedClass()) {
            const auto place = by_type.emplace(*dumped.type, dumped).first;
            by_key[dumped.key] = &place->second;
        }
    }

    std::map<std::type_index, DumpedClass> by_type;
    std::map<const void*, const DumpedClass*> by_key;
};

/// Filled when a dump first asks for a table.
const Catalog& TheCatalog() {
    static const Immortal<Catalog> catalog;
    return catalog.value;
}

std::string AddressText(const void* address) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(address));
}

/// "Light" for `lumora::engine::Light`.
std::string ShortName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

/// The class that `type` derives from first; null at the root.
const std::type_info* FirstBase(const std::type_info& type) {
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return single->__base_type;
    }
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        return multiple->__base_count > 0 ? multiple->__base_info[0].__base_type : nullptr;
    }
    return nullptr;
}

/// The classes of `object` that have member tables, the object's own first.
std::vector<const DumpedClass*> ClassesOf(const engine::Object& object) {
    std::vector<const DumpedClass*> classes;
    for (const std::type_info* type = &typeid(object); type; type = FirstBase(*type)) {
        if (const DumpedClass* dumped = DumpCatalog::Find(*type)) classes.push_back(dumped);
    }
    return classes;
}

std::string Indent(int level, int base) {
    return std::string(2 * static_cast<std::size_t>(std::max({0, level - 1, base - 1})), ' ');
}

/// One outermost dump. It descends into each object or value at most once.
class FieldDump {
public:
    void Object(const engine::Object& object, int level, int base) {
        visited_.emplace(&object, &typeid(engine::Object));
        Parts(ClassesOf(object), 0, object, level, base);
    }

    void Value(const DumpedClass& dumped, const void* value, int level, int base) {
        visited_.emplace(value, dumped.type);
        Part(dumped, value, value, level, base);
    }

    void Globals(const DumpedClass& dumped, const char* title, int level, int base,
                 std::span<const DumpedObject> own) {
        const std::string indent = Indent(level, base);
        platform::DebugLog(indent + " " + title + ": ");
        dumped.walk(nullptr, [&](const char* name, const DumpStyle& style, const Storage& member) {
            if (member.shape() != Storage::Shape::kList)
                Member(indent, name, style, member, level, base);
        });
        for (const DumpedObject& object : own) {
            Member(indent, object.name, object.address_only ? dump::kAddress : DumpStyle{},
                   Storage::Of(static_cast<engine::Object*>(object.object)), level, base);
        }
        platform::DebugLog("");
    }

private:
    void Parts(const std::vector<const DumpedClass*>& classes, std::size_t first,
               const engine::Object& object, int level, int base) {
        if (first >= classes.size()) return;
        const DumpedClass& dumped = *classes[first];
        Part(dumped, dumped.from_object(&object), &object, level, base);
        if (base != 0) Parts(classes, first + 1, object, level != 0 ? level + 1 : 0, base + 1);
    }

    void Part(const DumpedClass& dumped, const void* object, const void* address, int level,
              int base) {
        const std::string indent = Indent(level, base);
        platform::DebugLog(indent + " " + ShortName(*dumped.type) +
                           " instance: " + AddressText(address));
        dumped.walk(object, [&](const char* name, const DumpStyle& style, const Storage& member) {
            Member(indent, name, style, member, level, base);
        });
        platform::DebugLog("");
    }

    void Member(const std::string& indent, const char* name, const DumpStyle& style,
                const Storage& member, int level, int base) {
        using Shape = Storage::Shape;
        const std::string label = indent + " " + (style.label ? style.label : name);
        const auto write = [&](const std::string& text) {
            platform::DebugLog(label + ": " + text);
        };
        if (style.kind == DumpStyle::kHidden) return;
        // An object member names no object by 0; only a member that is not there is "Null".
        if (member.shape() == Shape::kObject && !member.target()) return write("0");
        if (member.empty()) return write("Null");
        if (style.kind == DumpStyle::kAddress) return write(AddressText(member.address()));
        if (style.kind == DumpStyle::kSlots) return Slots(label, member, level, base);
        if (style.kind == DumpStyle::kGrid) return Grid(label, member, style.count);
        if (style.kind == DumpStyle::kLeading) return Leading(label, member, style.count);
        if (style.kind == DumpStyle::kPreview ||
            (style.kind == DumpStyle::kAsKind &&
             (member.shape() == Shape::kVector || member.shape() == Shape::kSpan))) {
            return Preview(label, member, style.count > 0 ? style.count : 2);
        }
        if (style.kind == DumpStyle::kElements || member.shape() == Shape::kArray) {
            write(AddressText(member.address()));
            for (int i = 0; i < member.count(); ++i) {
                platform::DebugLog(label + "[" + std::to_string(i) +
                                   "] = " + member.ElementText(i));
            }
            return;
        }
        switch (member.shape()) {
            case Shape::kScalar: return write(member.ElementText(0));
            case Shape::kText: return write(member.Text());
            case Shape::kObject:
                write(AddressText(member.target()));
                return Descend(member.target(), level, base);
            case Shape::kList:
                for (engine::Object* item : member.Items()) {
                    if (!item) continue;
                    write(AddressText(item));
                    Descend(item, level, base);
                }
                return;
            case Shape::kField:
                write(AddressText(member.address()));
                if (const DumpedClass* dumped = DumpCatalog::Find(*member.field_type())) {
                    DescendValue(*dumped, member.address(), level, base);
                }
                return;
            default: return write(AddressText(member.address()));
        }
    }

    static void Preview(const std::string& label, const Storage& member, int count) {
        platform::DebugLog(label + ": " + AddressText(member.address()));
        if (!member.address() || member.count() == 0) return;
        std::string line = label + "[0] = " + member.ElementText(0);
        for (int i = 1; i < std::min(count, member.count()); ++i) {
            line += " [" + std::to_string(i) + "] = " + member.ElementText(i);
        }
        if (member.count() > count) line += " ...";
        platform::DebugLog(line);
    }

    static void Leading(const std::string& label, const Storage& member, int count) {
        const int shown = std::min(count, member.count());
        if (count <= 1 || shown == 0) {
            platform::DebugLog(label + ": " + (shown > 0 ? member.ElementText(0) : "Null"));
            return;
        }
        std::string line = label;
        for (int i = 0; i < shown; ++i) {
            line += " " + std::to_string(i) + ": " + member.ElementText(i);
        }
        platform::DebugLog(line);
    }

    static void Grid(const std::string& label, const Storage& member, int row_length) {
        if (row_length < 1) return;
        for (int row = 0; row * row_length < member.count(); ++row) {
            std::string line = label;
            for (int column = 0; column < row_length; ++column) {
                const int index = row * row_length + column;
                if (index >= member.count()) break;
                line += (column == 0 ? "[" : " [") + std::to_string(row) + "," +
                        std::to_string(column) + "] = " + member.ElementText(index);
            }
            platform::DebugLog(line);
        }
    }

    void Slots(const std::string& label, const Storage& member, int level, int base) {
        const std::vector<engine::Object*> items = member.Items();
        for (std::size_t slot = 0; slot < items.size(); ++slot) {
            if (!items[slot]) continue;
            platform::DebugLog(label + "[" + std::to_string(slot) +
                               "]: " + AddressText(items[slot]));
            Descend(items[slot], level, base);
        }
    }

    void Descend(const engine::Object* object, int level, int base) {
        if (level == 0 || !object) return;
        if (!visited_.emplace(object, &typeid(engine::Object)).second) return;
        Parts(ClassesOf(*object), 0, *object, level + 1, base);
    }

    void DescendValue(const DumpedClass& dumped, const void* value, int level, int base) {
        if (level == 0 || !value) return;
        if (!visited_.emplace(value, dumped.type).second) return;
        Part(dumped, value, value, level + 1, base);
    }

    std::set<std::pair<const void*, const std::type_info*>> visited_;
};

}  // namespace

const DumpedClass* DumpCatalog::Find(const std::type_info& type) {
    const Catalog& catalog = TheCatalog();
    const auto place = catalog.by_type.find(type);
    return place == catalog.by_type.end() ? nullptr : &place->second;
}

const DumpedClass* DumpCatalog::Find(const void* key) {
    const Catalog& catalog = TheCatalog();
    const auto place = catalog.by_key.find(key);
    return place == catalog.by_key.end() ? nullptr : place->second;
}

void DebugFieldsEntry(const void* class_key, const void* object, int level, int base) {
    const DumpedClass* const dumped = DumpCatalog::Find(class_key);
    if (!dumped || !object) return;
    FieldDump dump;
    if (!dumped->as_object) return dump.Value(*dumped, object, level, base);
    if (const engine::Object* const whole = dumped->as_object(object)) {
        dump.Object(*whole, level, base);
    }
}

void DebugGlobalsEntry(const void* class_key, const char* title, int level, int base,
                       std::span<const DumpedObject> own) {
    if (const DumpedClass* const dumped = DumpCatalog::Find(class_key)) {
        FieldDump().Globals(*dumped, title, level, base, own);
    }
}

}  // namespace lumora
