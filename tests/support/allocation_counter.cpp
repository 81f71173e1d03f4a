#include "tests/support/allocation_counter.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <new>
#include <string_view>
#include <utility>

namespace lumora::test {
namespace {

constexpr int kMaxFrames = 32;

thread_local int live_counters = 0;
thread_local std::size_t allocations = 0;
thread_local std::size_t largest_allocation = 0;
/// Set inside an allocation, since one form of `operator new` may call another.
thread_local bool allocating = false;

enum class Origin { kProgram, kStandardLibrary, kOtherLibrary };

Origin OriginOf(void* code) {
    dl_find_object module{};
    if (_dl_find_object(code, &module) != 0) return Origin::kOtherLibrary;
    const std::string_view file = module.dlfo_link_map->l_name;
    if (file.find("libstdc++") != std::string_view::npos) return Origin::kStandardLibrary;
    return file.empty() ? Origin::kProgram : Origin::kOtherLibrary;
}

/// The program exports its instances of the standard templates, and libraries bind to those too.
bool IsExportedTemplate(void* code) {
    Dl_info symbol{};
    dladdr(code, &symbol);
    return symbol.dli_sname && std::string_view(symbol.dli_sname).starts_with("_Z");
}

/// Walks up the stack from `caller` to the first other library. The call is ours if that library
/// entered the program through `main` or a callback, and its own if through a template or not at
/// all.
bool IsOurCall(void* caller) {
    if (OriginOf(caller) == Origin::kOtherLibrary) return false;

    std::array<void*, kMaxFrames> frames{};
    auto* const end = frames.begin() + backtrace(frames.data(), kMaxFrames);
    void* entry = nullptr;
    for (auto* frame = std::find(frames.begin(), end, caller); frame != end; ++frame) {
        const Origin origin = OriginOf(*frame);
        if (origin == Origin::kOtherLibrary) return entry && !IsExportedTemplate(entry);
        if (origin == Origin::kProgram) entry = *frame;
    }
    return true;
}

template <typename... Rest>
std::size_t SizeOf(std::size_t size, Rest... /*rest*/) {
    return size;
}

/// Counts the call, and passes it on to the `operator new` that ours hides, known by its `symbol`.
/// That may be a sanitizer's, which so keeps all its checks.
template <int kForm, typename... Arguments>
void* Allocate(const char* symbol, void* caller, Arguments... arguments) {
    static const auto hidden = reinterpret_cast<void* (*)(Arguments...)>(dlsym(RTLD_NEXT, symbol));
    if (live_counters == 0 || allocating) return hidden(arguments...);

    struct Scope {
        Scope() { allocating = true; }
        ~Scope() { allocating = false; }
    } scope;
    if (IsOurCall(caller)) {
        ++allocations;
        largest_allocation = std::max(largest_allocation, SizeOf(arguments...));
    }
    return hidden(arguments...);
}

}  // namespace

AllocationCounter::AllocationCounter()
    : start_(allocations), largest_before_(std::exchange(largest_allocation, 0)) {
    ++live_counters;
}

AllocationCounter::~AllocationCounter() {
    --live_counters;
    largest_allocation = std::max(largest_allocation, largest_before_);
}

std::size_t AllocationCounter::count() const { return allocations - start_; }

std::size_t AllocationCounter::largest() const { return largest_allocation; }

}  // namespace lumora::test

// The line number gives each form an instance of the template, and so a hidden function, of its
// own.
using lumora::test::Allocate;

void* operator new(std::size_t size) {
    return Allocate<__LINE__>("_Znwm", __builtin_return_address(0), size);
}

void* operator new[](std::size_t size) {
    return Allocate<__LINE__>("_Znam", __builtin_return_address(0), size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate<__LINE__>("_ZnwmSt11align_val_t", __builtin_return_address(0), size, alignment);
}

void* operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
    return Allocate<__LINE__, std::size_t, const std::nothrow_t&>(
        "_ZnwmRKSt9nothrow_t", __builtin_return_address(0), size, tag);
}
