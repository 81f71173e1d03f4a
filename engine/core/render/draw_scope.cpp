#include "engine/core/render/draw_scope.h"

#include "engine/core/base/callout.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/state_cache.h"

namespace lumora::engine {
namespace {

constexpr Matrix kIdentity;

/// Takes GL over from code that may have done anything to it, and gives its model-view matrix.
Matrix TakeOver() {
    state_cache::Forget();
    glMatrixMode(GL_MODELVIEW);
    Matrix view;
    glGetFloatv(GL_MODELVIEW_MATRIX, view.data());
    return view;
}

}  // namespace

DrawScope::DrawScope(Nesting nesting) {
    if (outer_ && nesting == Nesting::kJoin) return;
    view_ = TakeOver();
    innermost_ = this;
}

DrawScope::~DrawScope() {
    if (!view_) return;
    glLoadMatrixf(view_->data());
    state_cache::Rest();
    innermost_ = outer_;
}

const Matrix& DrawScope::View() { return innermost_ ? *innermost_->view_ : kIdentity; }

void DrawScope::CallOut(const std::function<void()>& code) {
    if (!code) return;
    if (!innermost_) return Callout::Run(code);
    glLoadMatrixf(View().data());
    Callout::Run(code);
    innermost_->view_ = TakeOver();
}

}  // namespace lumora::engine
