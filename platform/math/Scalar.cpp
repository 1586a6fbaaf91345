#include "platform/math/Scalar.h"

#include <cmath>

namespace duel {

float RoundHalfEven(float x) {
    if (!std::isfinite(x)) return x;
    // The fractional part of a float is exact, so the tie test is exact too. Not
    // floor(x + 0.5f): that sum itself rounds, e.g. 0.49999997f + 0.5f == 1.0f.
    if (std::fabs(x - std::trunc(x)) == 0.5f) return 2.0f * std::round(x * 0.5f);
    return std::round(x);
}

int RoundToInt(float x) {
    const float r = RoundHalfEven(x);
    if (std::isnan(r)) return 0;
    // 2^31 is exactly representable; INT_MAX is not, so compare against 2^31.
    if (r >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (r < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

std::int64_t RoundToInt64(float x) {
    const float r = RoundHalfEven(x);
    if (std::isnan(r)) return 0;
    if (r >= 9223372036854775808.0f) return std::numeric_limits<std::int64_t>::max();
    if (r < -9223372036854775808.0f) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    const float tolerance =
        std::fmax(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Repeat(float t, float length) {
    // The clamp catches t just below a multiple of length, where the subtraction
    // can round up to length itself.
    const float r = Clamp(t - std::floor(t / length) * length, 0.0f, length);
    return r >= length ? 0.0f : r;
}

float PingPong(float t, float length) {
    const float r = Repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    // A critically damped spring, integrated exactly up to a Taylor approximation
    // of exp(-omega * dt) that stays stable for any frame time.
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float reachable = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = reachable + (change + temp) * decay;
    // Never pass the real target: stop on it instead.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

}  // namespace duel
