#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

// DejaVu Sans, regular and bold, read from Debian's font files through FreeType: no
// fontconfig, which would read its whole configuration at every run. Either face is null
// when its file cannot be read, and the figures fall back to the toy font API.
class FigureFonts {
public:
    FigureFonts();
    ~FigureFonts();
    FigureFonts(const FigureFonts&) = delete;
    FigureFonts& operator=(const FigureFonts&) = delete;

    cairo_font_face_t* Regular() const { return regular_; }
    cairo_font_face_t* Bold() const { return bold_; }

private:
    FT_Library library_ = nullptr;
    cairo_font_face_t* regular_ = nullptr;
    cairo_font_face_t* bold_ = nullptr;
};
