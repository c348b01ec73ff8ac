// Mathematical constants of the whole engine.
#pragma once

#include <numbers>

// The double nearest pi, the one value every routine uses.
constexpr double Pi = std::numbers::pi;
static_assert(Pi == 3.141592653589793);

// 180 / Pi, for angles shown in degrees.
constexpr double DEGREES_PER_RADIAN = 180.0 / Pi;
