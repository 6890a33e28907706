#pragma once
// The one include of the OpenGL ES 3.0 API (WebGL2 in the browser). Only the
// windowed backends (engine/backend/gl, sdl, web) see it.
#include <GLES3/gl3.h>
