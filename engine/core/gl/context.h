#pragma once

/// The engine opens no window. Whoever does tells it when a GL context comes and goes.
namespace lumora::engine::gl {

/// Loads the GL functions for the context that is current. False when there is none.
bool BeginContext();

/// Call before the context is destroyed. Its names are forgotten: they die with it.
void EndContext();

/// Differs for every context begun, so that what was made in one is never used in the next.
/// 0 while there is none.
unsigned ContextId();

inline bool HasContext() { return ContextId() != 0; }

}  // namespace lumora::engine::gl
