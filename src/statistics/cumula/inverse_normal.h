#pragma once

namespace punkta::statistics {

/// The z below which the share `p` of a standard normal distribution lies, to within 4.5e-4, for 0 < p < 1.
float InverseNormal(float p);

}  // namespace punkta::statistics
