# Font data is converted from Debian's font packages into generated sources at build
# time, so the program needs no font file when it runs.
set(TRAVESI_CONSOLE_FONTS_DIR /usr/share/consolefonts CACHE PATH
    "Console fonts of the Debian package console-setup-linux")
set(TRAVESI_HERSHEY_FONTS_DIR /usr/share/hershey-fonts CACHE PATH
    "Hershey fonts of the Debian package hershey-fonts-data")

# The VGA fonts lack a few CP437 characters (smileys, pointers, half blocks); those come
# from the next font of the list that has them.
set(fonts_8x16 Uni2-VGA16 FullGreek-VGA16 Ethiopian-Fixed16)
list(TRANSFORM fonts_8x16 PREPEND ${TRAVESI_CONSOLE_FONTS_DIR}/)
list(TRANSFORM fonts_8x16 APPEND .psf.gz)
set(fonts_8x8 ${TRAVESI_CONSOLE_FONTS_DIR}/Uni2-VGA8.psf.gz ${fonts_8x16})
set(font_stroked ${TRAVESI_HERSHEY_FONTS_DIR}/rowmant.jhf)
foreach(font IN LISTS fonts_8x8)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "Font ${font} not found: install the Debian package "
                            "console-setup-linux (apt-get install console-setup-linux)")
    endif()
endforeach()
if(NOT EXISTS ${font_stroked})
    message(FATAL_ERROR "Font ${font_stroked} not found: install the Debian package "
                        "hershey-fonts-data (apt-get install hershey-fonts-data)")
endif()

set(fontgen_sources ${CMAKE_CURRENT_LIST_DIR}/fontgen/FontGen.cpp
                    ${CMAKE_CURRENT_LIST_DIR}/fontgen/Cp437FromIconv.cpp
                    ${CMAKE_SOURCE_DIR}/src/platform/Cp437.cpp)
if(EMSCRIPTEN)
    # The converter runs on the build machine, so it is built by the machine's own compiler.
    find_program(TRAVESI_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(fontgen ${CMAKE_BINARY_DIR}/host/travesi_fontgen)
    add_custom_command(
        OUTPUT ${fontgen}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
        COMMAND ${TRAVESI_HOST_CXX} -std=c++20 -O1 -I${CMAKE_SOURCE_DIR}/src ${fontgen_sources}
                -lz -o ${fontgen}
        DEPENDS ${fontgen_sources} ${CMAKE_SOURCE_DIR}/src/platform/Cp437.h
                ${CMAKE_SOURCE_DIR}/src/platform/Cp437Characters.h
        COMMENT "Building the font converter for the build machine")
else()
    find_package(ZLIB REQUIRED)
    add_executable(travesi_fontgen ${fontgen_sources})
    target_include_directories(travesi_fontgen PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(travesi_fontgen PRIVATE ZLIB::ZLIB)
    set(fontgen travesi_fontgen)
endif()

set(font_sources_dir ${CMAKE_BINARY_DIR}/generated/fonts)
file(MAKE_DIRECTORY ${font_sources_dir})
add_custom_command(
    OUTPUT ${font_sources_dir}/BitmapFontData.cpp
    COMMAND ${fontgen} psf 8 GfxBitmapFont.h BitmapGlyph
            ${font_sources_dir}/BitmapFontData.cpp ${fonts_8x8}
    DEPENDS ${fontgen} ${fonts_8x8}
    COMMENT "Converting the 8x8 graphics font")
add_custom_command(
    OUTPUT ${font_sources_dir}/TextFontData.cpp
    COMMAND ${fontgen} psf 16 TextFont.h TextGlyph
            ${font_sources_dir}/TextFontData.cpp ${fonts_8x16}
    DEPENDS ${fontgen} ${fonts_8x16}
    COMMENT "Converting the 8x16 text-mode font")
add_custom_command(
    OUTPUT ${font_sources_dir}/StrokeFontData.cpp
    COMMAND ${fontgen} jhf ${font_stroked} ${font_sources_dir}/StrokeFontData.cpp
    DEPENDS ${fontgen} ${font_stroked}
    COMMENT "Converting the stroked font")

add_custom_command(
    OUTPUT ${font_sources_dir}/Cp437Characters.cpp
    COMMAND ${fontgen} cp437 ${font_sources_dir}/Cp437Characters.cpp
    DEPENDS ${fontgen}
    COMMENT "Writing the CP437 characters")

add_library(travesi_fonts STATIC ${font_sources_dir}/BitmapFontData.cpp
                                 ${font_sources_dir}/TextFontData.cpp
                                 ${font_sources_dir}/StrokeFontData.cpp
                                 ${font_sources_dir}/Cp437Characters.cpp)
target_include_directories(travesi_fonts PUBLIC ${CMAKE_SOURCE_DIR}/src)
