#pragma once

// Marks a two-value range field with the limits it may take; nothing at run time reads it.
struct MinMaxRangeAttribute {
    MinMaxRangeAttribute(float minLimit, float maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}

    float minLimit;
    float maxLimit;
};
