#pragma once
// The polarization chart in the chosen language, for screen readers.
#include <string>

namespace polarization {

// The angle range, the maxima of I/Imax and its zeros, at the angles the
// formula puts them for this detector angle.
std::string DescribeChart(double detectorAngle);

} // namespace polarization
