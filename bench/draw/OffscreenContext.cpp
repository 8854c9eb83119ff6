/*
 * Sets up EGL without a window or surface, makes an OpenGL ES 3 context current and leaves a
 * framebuffer object bound for whatever is drawn next. Each failing step stores a message in the
 * error string that ok() tests, and the handles are recorded as they are gained, so the destructor
 * undoes just what was recorded.
 */
#include "OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>

OffscreenContext::OffscreenContext(int width, int height) {
  // Asking with no display returns the client extensions, or null where EGL cannot list them,
  // hence the null test before strstr.
  const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!ext || !std::strstr(ext, "EGL_MESA_platform_surfaceless") || !getPlatformDisplay) {
    error_ = "no surfaceless EGL platform";
    return;
  }
  EGLDisplay display =
      getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    error_ = "EGL does not start";
    return;
  }
  // Recorded only once initialized, so that a later failure still ends in eglTerminate.
  display_ = display;
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint configAttrs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  eglChooseConfig(display, configAttrs, &config, 1, &count);
  const EGLint contextAttrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                 EGL_NONE};
  // When no config matches, a null config is passed, which works only where EGL allows contexts
  // without one.
  EGLContext context =
      eglCreateContext(display, count > 0 ? config : nullptr, EGL_NO_CONTEXT, contextAttrs);
  if (context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    error_ = "no OpenGL ES 3.0 context";
    return;
  }
  context_ = context;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  // An incomplete framebuffer makes ok() false, but context_ is already set, so the destructor
  // still deletes the GL objects.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    error_ = "the framebuffer is incomplete";
}

OffscreenContext::~OffscreenContext() {
  // The GL names can be deleted only while the context is current, so this comes before it is
  // released and destroyed.
  if (context_) {
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteFramebuffers(1, &framebuffer_);
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  if (display_) eglTerminate(display_);
}

std::string OffscreenContext::renderer() const {
  const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return r ? r : "";
}
