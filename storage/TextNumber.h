// Numbers read from and written to profile values, like atoi, atof and "%d" but defined for every input.
#pragma once

#include <string>

// The leading decimal number of the text after blanks, 0 when there is none; saturates at the int limits.
int TextToInt(const std::string& text);

// The leading real number of the text after blanks, 0.0 when there is none.
double TextToDouble(const std::string& text);

// The whole-number part of a real, saturated at the int limits; NaN gives 0.
int WholePart(double value);
