// Table rows print as their name, so that a failure and the test listing say
// which case it is. The printer sits in this file's unnamed namespace, which
// is the one the test files declare their case structs in, so that
// GoogleTest's printer finds it by argument-dependent lookup.
#pragma once

#include <ostream>

namespace {  // NOLINT(cert-dcl59-cpp,google-build-namespaces): must be the test file's own

template <typename Case>
    requires requires(const Case& c) { c.name; }
std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.name;
}

}  // namespace
