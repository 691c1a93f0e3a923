// Table rows print as their name, so that a failure says which case broke.
#pragma once

#include <ostream>

template <typename Case>
    requires requires(const Case& c) { c.name; }
std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.name;
}
