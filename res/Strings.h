// The program's string table.
#pragma once

#include <string>

constexpr unsigned IDS_ABOUTBOX = 101;

// The text of string `id`, or "" when there is none.
std::string LoadResourceString(unsigned id);
