// What a piece of code writes to standard error, caught in a file while it runs.
#pragma once

#include <functional>
#include <string>

// Runs `body` with standard error going to a temporary file; answers what was written there.
std::string CaptureStandardError(const std::function<void()>& body);
