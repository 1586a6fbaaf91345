#pragma once
// Internal to the render module: the OpenGL core-profile API (GL 3.3 is what the
// module uses). GL_GLEXT_PROTOTYPES is a compile definition of the module, so the
// functions are declared and linked directly against the GL library.

#include <GL/glcorearb.h>
