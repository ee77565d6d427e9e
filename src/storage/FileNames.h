#pragma once

#include <string>
#include <string_view>

// The prefix the drive answer gives the file names: a lone letter gains a colon, a longer
// answer a closing backslash; two characters stay as typed.
std::string DirectoryOf(std::string_view answer);
// Up to 8 characters of name, the tag, the first digit of driver and of mode; 12 at most.
std::string PictureFileNameOf(std::string_view name, std::string_view tag, int driver, int mode);
std::string NamesFileNameOf(std::string_view answer);
