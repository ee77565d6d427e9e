#pragma once

#include <string>
#include <vector>

// A JSON string, quotes and backslashes escaped; null for an empty text.
std::string JsonString(const std::string& text);

// A JSON list of already written values.
std::string JsonList(const std::vector<std::string>& values);
