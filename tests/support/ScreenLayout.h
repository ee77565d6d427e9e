#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TestPc;

// A text written from a column of a row of the 80x25 text screen.
struct Placed {
    int Column;
    int Row;
    std::string_view Text; // UTF-8
};

// The screen holding only the given texts, as 25 rows of UTF-8 without trailing blanks,
// the form of a text dump and of TestPc::Row.
std::vector<std::string> ScreenOf(const std::vector<Placed>& texts);

// The text screen of a TestPc in the same form.
std::vector<std::string> ScreenRows(const TestPc& pc);
