// A chi-square goodness-of-fit check against equal expected counts.
#pragma once

#include <cmath>
#include <vector>

namespace hirameki::test {

inline double ChiSquare(const std::vector<long>& counts)
{
    double total = 0;
    for (long c : counts)
        total += static_cast<double>(c);
    const double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (long c : counts)
        sum += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
    return sum;
}

// The value that a fair sample exceeds with a chance of about one in a
// million, by the Wilson–Hilferty approximation (z = 4.753).
inline double ChiSquareLimit(int degreesOfFreedom)
{
    const double k = degreesOfFreedom;
    const double z = 4.753;
    return k * std::pow(1.0 - 2.0 / (9.0 * k) + z * std::sqrt(2.0 / (9.0 * k)), 3.0);
}

}  // namespace hirameki::test
