// The world's settings from data: each field checked on its own, so that one bad value
// costs only itself and the rest of the designer's tuning still applies.

#include "platform/rigidbody/PhysicsService.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/TypeInfo.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace duel {

namespace {

// Collects the faults of one source, each under its field's JSON path.
class Faults {
  public:
    explicit Faults(std::string_view source) : source_(source) {}
    // The source is repeated in each error, so an entry can be read on its own once it leaves this
    // report.
    void Add(std::string_view path, std::string reason) {
        report_.Add(LoadError{source_, std::string(path), std::move(reason)});
    }
    // Moves the report out, so it has to be the last call on the object.
    LoadReport Take() { return std::move(report_); }

  private:
    std::string source_;
    LoadReport report_;
};

// A speed, tolerance or friction: finite and at least 0. The fault names the field.
bool NonNegative(float value, std::string_view path, std::string_view what, Faults& faults) {
    // This test has to come first: NaN < 0 is false, so the sign test alone would let NaN through.
    if (!std::isfinite(value)) {
        faults.Add(path, fmt::format("{} must be a finite number, got {}", what, value));
        return false;
    }
    if (value < 0.0f) {
        faults.Add(path, fmt::format("{} cannot be negative, got {}", what, value));
        return false;
    }
    return true;
}

// Exact comparison of the fields that ApplySettings can change. A field added to the settings must
// be added here too, or a change to it alone would not reach the world.
bool SameSleep(const SleepSettings& a, const SleepSettings& b) {
    return a.enabled == b.enabled && a.linearSpeed == b.linearSpeed &&
           a.angularSpeed == b.angularSpeed && a.time == b.time &&
           a.driveTargetTolerance == b.driveTargetTolerance;
}

}  // namespace

// Applies what passes its check and returns one error for each field refused, under `source`. A
// refused field leaves the world's present value in place, not a default, so an empty report means
// that every field was accepted.
LoadReport PhysicsService::ApplySettings(const PhysicsSettings& settings, std::string_view source) {
    Faults faults(source);

    const glm::vec3 g = settings.gravity;
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
        faults.Add("/gravity", fmt::format("gravity must be three finite numbers, got [{}, {}, {}]",
                                           g.x, g.y, g.z));
    } else if (g != physics_.Gravity()) {
        // Only a change: setting gravity wakes every body.
        physics_.SetGravity(g);
    }

    // Both ends are allowed: 1 and 255 are set, while 0 and 256 are reported and the world keeps
    // its present count.
    if (settings.solverIterations < 1 || settings.solverIterations > 255) {
        faults.Add("/solverIterations",
                   fmt::format("the solver's iterations go from 1 to 255, got {}",
                               settings.solverIterations));
    } else {
        physics_.SetSolverIterations(settings.solverIterations);
    }

    if (NonNegative(settings.friction, "/friction", "friction", faults))
        physics_.SetFriction(settings.friction);

    // Starts from a copy of the world's present values, so that a refused field keeps its own.
    // With a present time of 0.5, data holding time 0 and linear speed 0.2 changes the linear
    // speed and leaves the time at 0.5.
    SleepSettings sleep = physics_.GetSleepSettings();
    sleep.enabled = settings.sleep.enabled;
    if (NonNegative(settings.sleep.linearSpeed, "/sleep/linearSpeed", "the linear speed", faults)) {
        sleep.linearSpeed = settings.sleep.linearSpeed;
    }
    if (NonNegative(settings.sleep.angularSpeed, "/sleep/angularSpeed", "the angular speed",
                    faults)) {
        sleep.angularSpeed = settings.sleep.angularSpeed;
    }
    // Zero is refused here, though the speeds and the tolerance accept it, hence a test of its own
    // instead of NonNegative.
    if (!std::isfinite(settings.sleep.time) || !(settings.sleep.time > 0.0f)) {
        faults.Add("/sleep/time",
                   fmt::format("the time before sleep must be a finite number above 0, got {}",
                               settings.sleep.time));
    } else {
        sleep.time = settings.sleep.time;
    }
    if (NonNegative(settings.sleep.driveTargetTolerance, "/sleep/driveTargetTolerance",
                    "the drive target tolerance", faults)) {
        sleep.driveTargetTolerance = settings.sleep.driveTargetTolerance;
    }
    // The accepted fields go to the world in one call, and applying the same data again makes no
    // call.
    if (!SameSleep(sleep, physics_.GetSleepSettings())) physics_.SetSleepSettings(sleep);

    // Minus infinity (no floor) is the default; a floor cannot be NaN or above everything.
    if (std::isnan(settings.fallFloor) ||
        settings.fallFloor == std::numeric_limits<float>::infinity()) {
        // Only NaN and plus infinity end up here. A plain isfinite test would not do, as it would
        // refuse minus infinity too.
        faults.Add("/fallFloor",
                   fmt::format("the fall floor must be a height, got {}", settings.fallFloor));
    } else {
        physics_.SetFallFloor(settings.fallFloor);
    }
    return faults.Take();
}

// Looks the record up by id and applies it. When no asset has that id the report is empty and the
// world keeps its settings, so an empty report does not prove that anything was applied.
LoadReport PhysicsService::LoadSettings(const AssetDatabase& assets, std::string_view id) {
    // Only a label for the errors, nothing is opened here: the id "physics" gives
    // "data/physics.json".
    const std::string file = fmt::format("data/{}.json", id);
    LoadReport report;
    if (const PhysicsSettings* settings = assets.Get<PhysicsSettings>(id)) {
        report = ApplySettings(*settings, file);
    } else if (const AssetHandle* other = assets.FindAsset(id)) {
        // The id exists but holds another type. The path is empty because the fault lies with the
        // whole record and not one field, and the type pointer may be null, so it is checked
        // before its name is read.
        report.Add(LoadError{file, "",
                             fmt::format("the asset \"{}\" is a {}, not a PhysicsSettings", id,
                                         other->type ? other->type->name : "record of no type")});
    }
    return report;
}

}  // namespace duel
