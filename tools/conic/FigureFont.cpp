#include "conic/FigureFont.h"

#include <cairo-ft.h>
#include FT_MODULE_H
#include <string>

namespace {

const cairo_user_data_key_t FACE_KEY{};

// The face owns its FreeType face and a reference to the library, since cairo's font cache
// may hold the face after we let it go.
cairo_font_face_t* FaceOf(FT_Library library, const char* file) {
    FT_Face face = nullptr;
    if (library == nullptr ||
        FT_New_Face(library, (std::string(TRAVESI_FIGURE_FONT_DIR) + "/" + file).c_str(), 0,
                    &face) != 0) {
        return nullptr;
    }
    FT_Reference_Library(library);
    cairo_font_face_t* fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    auto release = [](void* owned) {
        const FT_Face released = static_cast<FT_Face>(owned);
        const FT_Library itsLibrary = released->glyph->library;
        FT_Done_Face(released);
        FT_Done_Library(itsLibrary);
    };
    if (cairo_font_face_set_user_data(fontFace, &FACE_KEY, face, release) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(fontFace);
        release(face);
        return nullptr;
    }
    return fontFace;
}

} // namespace

FigureFonts::FigureFonts() {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        return;
    }
    regular_ = FaceOf(library_, "DejaVuSans.ttf");
    bold_ = FaceOf(library_, "DejaVuSans-Bold.ttf");
}

FigureFonts::~FigureFonts() {
    cairo_font_face_destroy(regular_);
    cairo_font_face_destroy(bold_);
    if (library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}
