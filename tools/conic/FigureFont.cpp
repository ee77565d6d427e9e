#include "conic/FigureFont.h"

#include <cairo-ft.h>
#include <string>

namespace {

const cairo_user_data_key_t FACE_KEY{};

// The face owns its FreeType face, which cairo's font cache may outlive us holding.
cairo_font_face_t* FaceOf(FT_Library library, const char* file) {
    FT_Face face = nullptr;
    if (library == nullptr ||
        FT_New_Face(library, (std::string(TRAVESI_FIGURE_FONT_DIR) + "/" + file).c_str(), 0,
                    &face) != 0) {
        return nullptr;
    }
    cairo_font_face_t* fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_set_user_data(fontFace, &FACE_KEY, face, [](void* owned) {
            FT_Done_Face(static_cast<FT_Face>(owned));
        }) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(fontFace);
        FT_Done_Face(face);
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
    // The faces' library stays while cairo may hold them; with no face it has no user.
    if (regular_ == nullptr && bold_ == nullptr && library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}
