#pragma once
// Internal to the render module: a linked GL shader program, deleted with it.
// A GL context must be current while one is made, used and destroyed.

#include <string>
#include <string_view>

namespace duel {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the driver's log, prefixed by `name`, in `error`.
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource,
               std::string* error);

    unsigned id() const { return id_; }
    // -1 when the program has no such active uniform.
    int Uniform(const char* name) const;
    void Use() const;

  private:
    unsigned id_ = 0;
};

}  // namespace duel
