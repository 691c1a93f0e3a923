// Draw sources for tests: a fixed sequence of values, or of numbers that
// DrawFrom1To is to yield for a given bound; and one that counts the draws.
#pragma once

#include "draw.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hirameki::test {

class FixedDraws final : public DrawSource {
public:
    explicit FixedDraws(std::vector<float> values) : values_(std::move(values)) {}

    // Values that DrawFrom1To(bound) turns into exactly these numbers.
    static FixedDraws Numbers(const std::vector<int>& numbers, int bound)
    {
        std::vector<float> values;
        values.reserve(numbers.size());
        for (int k : numbers)
            values.push_back(static_cast<float>((k - 0.5) / bound));
        return FixedDraws(values);
    }

    float NextDraw() override
    {
        if (taken_ == values_.size())
            throw std::logic_error("the fixed draw sequence ran out");
        return values_[taken_++];
    }

    std::size_t taken() const { return taken_; }

private:
    std::vector<float> values_;
    std::size_t taken_ = 0;
};

// Answers 0.5 to every draw and counts them.
class CountingDraws final : public DrawSource {
public:
    float NextDraw() override
    {
        ++taken;
        return 0.5f;
    }
    int taken = 0;
};

}  // namespace hirameki::test
