#pragma once
// The one include of the OpenGL ES 3.0 API. Only engine/backend/sdl sees it.
#include <GLES3/gl3.h>
