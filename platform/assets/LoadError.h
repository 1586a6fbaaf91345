#pragma once
// LoadError and LoadReport: what went wrong while loading the game's data.
//
// Every fault names the file (relative to the assets root), the JSON pointer of
// the value inside it ("/objects/2/components/0/cooldownTime"; empty for a fault
// of the whole file) and the reason. A report collects every fault one load
// found; the program refuses to start when it is not ok (ExitCode() is 2).

#include <cstddef>
#include <string>
#include <vector>

namespace duel {

struct LoadError {
    std::string file;
    std::string jsonPath;
    std::string reason;

    // "<file>:<jsonPath>: <reason>", or "<file>: <reason>" without a path.
    std::string ToString() const;
    bool operator==(const LoadError&) const = default;
};

class LoadReport {
  public:
    bool ok() const { return errors_.empty(); }
    const std::vector<LoadError>& errors() const { return errors_; }
    void Add(LoadError error) { errors_.push_back(std::move(error)); }
    void Append(const LoadReport& other);

    // 0 when ok, 2 (the program's "bad data" exit code) otherwise.
    int ExitCode() const { return ok() ? 0 : 2; }
    // One line per fault (the first kMaxListed, then how many more) under a heading
    // naming the root and the count, for the program to print.
    std::string Summary(const std::string& root) const;
    static constexpr std::size_t kMaxListed = 50;

  private:
    std::vector<LoadError> errors_;
};

}  // namespace duel
