/*
 * Wraps an offscreen framebuffer with a colour and a combined depth and stencil renderbuffer, all
 * of one fixed size. Create checks the size, builds the attachments and hands out a target only if
 * GL calls it complete. Drawing goes between Bind and Unbind, while ReadPixels binds the target
 * itself and can be called outside that pair.
 */
#include "platform/render/RenderTarget.h"

#include <fmt/format.h>

#include "platform/render/Gl.h"
#include "platform/render/GlReadback.h"

namespace duel {

std::unique_ptr<RenderTarget> RenderTarget::Create(glm::ivec2 size, std::string* error) {
    // Stays 0 if the query fails, and then every size is refused.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (size.x < 1 || size.y < 1 || size.x > largest || size.y > largest) {
        if (error)
            *error = fmt::format("cannot make a {} x {} render target (1 to {} pixels a side)",
                                 size.x, size.y, largest);
        return nullptr;
    }
    // Owned from the start, so the incomplete exit below frees the GL objects through the
    // destructor.
    std::unique_ptr<RenderTarget> target(new RenderTarget());
    target->size_ = size;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &target->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    glGenRenderbuffers(1, &target->colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              target->colour_);
    glGenRenderbuffers(1, &target->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              target->depth_);
    // The check applies to the bound framebuffer, so it must come before the rebind. Restoring the
    // earlier binding before testing the result covers both the success and the failure exit.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        if (error)
            *error = fmt::format("the {} x {} render target is incomplete (status 0x{:x})", size.x,
                                 size.y, status);
        return nullptr;
    }
    return target;
}

RenderTarget::~RenderTarget() {
    // GL ignores the name 0 in these calls, so an object that was never generated does no harm
    // here.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void RenderTarget::Unbind() {
    // No swap submits what was drawn into a target: without this the driver queued
    // every frame's commands (and their orphaned buffers) until the read-back, 1.6 GB
    // over a 3,000-frame screenshot.
    glFlush();
    // Goes to the default framebuffer, not to whichever was bound before Bind.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::ReadPixels() const {
    // Only the read binding is changed and restored, so a framebuffer bound for drawing stays
    // bound during the read.
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    Image image = ReadBoundFramebuffer(size_.x, size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

}  // namespace duel
