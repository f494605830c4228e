// The corridor of the last stages: its trees and floor strips in 3-D, and its speed.
#pragma once
#include "platform/platform.h"

#include <cstdint>

enum { CORRIDOR_TREES = 4, CORRIDOR_STRIPS = 9, QUAD_VERTICES = 6 };

struct CorridorQuad {
    int32_t side; // trees: 1 as is, 2 mirrored
    double x, y, z;
    int32_t alpha, light, red;
    Vertex3D vertices[QUAD_VERTICES];
};

struct CorridorState {
    double speed;
    CorridorQuad trees[CORRIDOR_TREES];
    CorridorQuad strips[CORRIDOR_STRIPS];
};
extern CorridorState Corridor;
