#pragma once

#include <vector>

namespace art {

// One channel of a picture as reals from 0 to 1: the stuff that shadows, glows and bevels are computed from.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    // Close to a Gaussian blur that fades out over about `radius` pixels. What lies beyond the edges counts as 0.
    Plane blurred(float radius) const;

    // The covered area grown by about `distance` pixels all round.
    Plane grown(float distance) const;
};

} // namespace art
