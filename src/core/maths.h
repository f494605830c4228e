// The circle constant and the angle units every subsystem turns things with.
#pragma once

constexpr double Pi = 3.14159265358979323846;
constexpr double FullTurn = 2 * Pi;
constexpr double Degree = Pi / 180; // one degree in radians, as a factor
// Degrees to radians, multiplying before dividing (which can round differently from a Degree
// factor: each motion keeps the form it was tuned with).
constexpr double Deg(double degrees) {
    return degrees * Pi / 180;
}

// Some motions were tuned with pi rounded to eight decimals, and keep it so that runs stay the
// same; halves, quarters and doubles of it are exact.
constexpr double RoundedPi = 3.14159265;
// Two degrees, rounded the same way: a turn or a pulse per frame.
constexpr double RoundedTwoDegrees = 0.034906585;
