#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "engine/core/gl/context.h"

namespace lumora::engine::gl {

enum class Kind { kTexture, kBuffer, kFramebuffer, kRenderbuffer, kShader, kProgram };

/// Not for shaders and programs, which GL makes one by one; see `Names::Adopt`.
void GenerateNames(Kind kind, std::span<unsigned> names);
void DeleteNames(Kind kind, std::span<const unsigned> names);

/// Owns `kCount` GL objects of one kind. Once their context has ended, the names read as 0 and
/// nothing is deleted.
template <Kind kKind, std::size_t kCount = 1>
class Names {
public:
    Names() = default;
    ~Names() { Reset(); }

    Names(Names&& other) noexcept
        : names_(std::exchange(other.names_, {})), context_(std::exchange(other.context_, 0)) {}

    Names& operator=(Names&& other) noexcept {
        std::swap(names_, other.names_);
        std::swap(context_, other.context_);
        return *this;
    }

    /// Fresh names; none without a context.
    static Names Generate() {
        Names made;
        made.context_ = ContextId();
        if (HasContext()) GenerateNames(kKind, made.names_);
        return made;
    }

    /// Takes over a name made in the current context.
    static Names Adopt(unsigned name) {
        static_assert(kCount == 1);
        Names made;
        made.context_ = ContextId();
        made.names_[0] = name;
        return made;
    }

    void Reset() {
        if (*this) DeleteNames(kKind, names_);
        names_ = {};
    }

    explicit operator bool() const { return get() != 0; }
    unsigned get(std::size_t index = 0) const {
        return context_ == ContextId() ? names_[index] : 0;
    }

    /// The stored names, for callers that inspect them in place.
    unsigned* data() { return names_.data(); }

private:
    std::array<unsigned, kCount> names_{};
    unsigned context_ = 0;
};

using TextureName = Names<Kind::kTexture>;
using FramebufferName = Names<Kind::kFramebuffer>;
using RenderbufferName = Names<Kind::kRenderbuffer>;
using ShaderName = Names<Kind::kShader>;
using ProgramName = Names<Kind::kProgram>;

}  // namespace lumora::engine::gl
