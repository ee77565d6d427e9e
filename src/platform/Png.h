#pragma once

#include "platform/Graphics.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

// An indexed PNG: each pixel's value is its colour index into palette.
bool WriteIndexedPng(const std::filesystem::path& path, int width, int height,
                     std::span<const std::uint8_t> pixels, std::span<const Rgb> palette);

// A true-colour PNG of width x height RGB triples.
bool WriteRgbPng(const std::filesystem::path& path, int width, int height,
                 std::span<const Rgb> pixels);

// The same into a file already open for writing; the caller closes it.
bool WriteIndexedPng(std::FILE* file, int width, int height, std::span<const std::uint8_t> pixels,
                     std::span<const Rgb> palette);
bool WriteRgbPng(std::FILE* file, int width, int height, std::span<const Rgb> pixels);
