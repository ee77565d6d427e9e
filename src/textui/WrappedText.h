#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text of one byte a character (CP437) broken into rows of at most `width`, at the last
// blank that fits; a word longer than a row is cut. Rows after the first start with
// `indent` blanks.
std::vector<std::string> WrappedRows(std::string_view text, std::size_t width,
                                     std::size_t indent = 0);
