#pragma once

#include <functional>
#include <optional>

#include "engine/core/base/callout.h"
#include "engine/core/math/matrix.h"

namespace lumora::engine {

/// A stretch of drawing under one view, in which the engine has GL to itself and so can skip
/// every call that would change nothing.
///
/// It begins trusting nothing, with the model-view matrix that GL holds as its view. It ends with
/// that matrix loaded and selected, no buffer bound and the normal array enabled; after a material
/// also with depth writes on, the alpha test off and fog as the camera has it.
///
/// The engine holds what it draws across the callbacks of a scope, so the frees that they ask for
/// wait until the outermost scope (or render, or update) ends, as `Callout` says; drawing that
/// begins outside `RenderWorld`, such as a render into a texture, is no different.
class DrawScope {
public:
    enum class Nesting {
        kJoin,  ///< Inside another scope, do nothing: share its view and its knowledge.
        kFresh,
    };

    explicit DrawScope(Nesting nesting = Nesting::kJoin);
    ~DrawScope();
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

    /// Of the innermost scope; the identity outside any.
    static const Matrix& View();

    /// Runs code that may do anything to GL. It finds the view in the model-view matrix, and what
    /// it leaves there becomes the view.
    static void CallOut(const std::function<void()>& code);

private:
    static inline DrawScope* innermost_ = nullptr;

    const Callout::WorldBusy busy_;
    DrawScope* outer_ = innermost_;
    std::optional<Matrix> view_;  ///< None in a scope that has joined another.
};

}  // namespace lumora::engine
