#pragma once

// The engine's one way to OpenGL. GLEW must come before any other GL header; it brings GLU too.
#include <GL/glew.h>
