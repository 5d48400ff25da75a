// Numbers read from and written to profile values.
#include "storage/TextNumber.h"

#include <climits>
#include <cmath>
#include <cstdlib>

// Reads numbers with strtol and strtod, and clamps to the int limits before narrowing to int.
int TextToInt(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double TextToDouble(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

int WholePart(double value) {
    // NaN fails both comparisons below and would reach the cast, where its conversion is
    // undefined.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}
