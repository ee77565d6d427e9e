#pragma once

#include "platform/Graphics.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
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

// How the rows are packed: screen pictures are long runs of one colour, taken by run-length
// matching; figures of smooth lines and text by zlib's fastest level, without a filter.
enum class PngCompression { ScreenRuns, Fastest };

// A true-colour picture handed over a row at a time: RGB triples, straight RGBA, or 32-bit
// native-endian words holding xRGB (the top byte ignored), as cairo keeps its pictures.
enum class PngRowLayout { Rgb, Rgba, NativeXrgb };
struct PngRows {
    int Width = 0, Height = 0;
    PngRowLayout Layout = PngRowLayout::Rgb;
    std::function<const std::uint8_t*(int y)> RowAt;
};
bool WriteTrueColourPng(std::FILE* file, const PngRows& rows, PngCompression compression);
