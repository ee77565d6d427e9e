# The program in a web browser: the same sources compiled to WebAssembly, with the page as its
# front end (src/hosts/web). Blocking key reads suspend through Asyncify, so the program's code
# is the same as on the desktop. Built with Debian's emscripten, offline: no ports.

# Emscripten's tools load acorn from Debian's node modules, which a node from elsewhere
# does not look in.
if(IS_DIRECTORY /usr/share/nodejs)
    set(web_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
    set(CMAKE_C_COMPILER_LAUNCHER ${web_env})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${web_env})
    set(CMAKE_CXX_LINKER_LAUNCHER ${web_env})
endif()

# The program's errors and exits are C++ exceptions, thrown across suspended reads.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

find_path(TRAVESI_STB_DIR stb_image_write.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)

include(cmake/Fonts.cmake)

# libpng and posix_spawn are not in the browser; platform/web has their stand-ins.
set(web_replaced ".*/platform/(Png|PrintCommand)\\.cpp$")

travesi_library(travesi_platform DIRS platform platform/web LIBS travesi_fonts
                EXCLUDE ${web_replaced})
target_include_directories(travesi_platform SYSTEM PRIVATE ${TRAVESI_STB_DIR})
travesi_program_libraries()
travesi_library(travesi_host_common DIRS hosts/common LIBS travesi_platform)
travesi_library(travesi_headless_host DIRS hosts/headless LIBS travesi_host_common)
travesi_library(travesi_web_host DIRS hosts/web LIBS travesi_host_common)
# The launcher starts the page instead of loading the desktop's front-end modules.
travesi_library(travesi_launcher DIRS hosts/launcher hosts/launcher/web
                LIBS travesi_web_host travesi_headless_host travesi_host_common
                EXCLUDE ".*/hosts/launcher/(BuildFrontEnds|FrontEndModule)\\.cpp$")

set(page_dir ${CMAKE_SOURCE_DIR}/src/hosts/web/page)
set(page_files travesi.html travesi-page.js)
set(page_outputs "")
foreach(file IN LISTS page_files)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${file}
                       COMMAND ${CMAKE_COMMAND} -E copy ${page_dir}/${file} ${CMAKE_BINARY_DIR}/${file}
                       DEPENDS ${page_dir}/${file})
    list(APPEND page_outputs ${CMAKE_BINARY_DIR}/${file})
endforeach()
add_custom_target(travesi_page DEPENDS ${page_outputs})

add_executable(travesi_web src/app/Main.cpp)
set_target_properties(travesi_web PROPERTIES OUTPUT_NAME travesi SUFFIX .js)
target_link_libraries(travesi_web PRIVATE travesi_program travesi_launcher)
target_compile_definitions(travesi_web PRIVATE TRAVESI_VERSION="${PROJECT_VERSION}")
# A function called from one place only is inlined there up to 400 expressions, no further: the
# browser compiles each function whole on its first call, and with every screen of the program
# inlined into the one that runs them all, the first screen waited for all of them to compile.
target_link_options(travesi_web PRIVATE
    -sASYNCIFY=1
    -sASYNCIFY_STACK_SIZE=65536
    -sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=400
    -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1
    -sFORCE_FILESYSTEM=1
    -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=FS
    -lidbfs.js)
add_dependencies(travesi_web travesi_page)

# The same page as one file that works from the disk (file://), made with every link, which
# the page's own files therefore join.
find_program(TRAVESI_NODE node NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(offline_maker ${CMAKE_SOURCE_DIR}/cmake/OfflinePage.mjs)
set_property(TARGET travesi_web APPEND PROPERTY LINK_DEPENDS
             ${page_dir}/travesi.html ${page_dir}/travesi-page.js ${offline_maker})
add_custom_command(TARGET travesi_web POST_BUILD
    COMMAND ${TRAVESI_NODE} ${offline_maker} ${page_dir}/travesi.html ${page_dir}/travesi-page.js
            $<TARGET_FILE:travesi_web> ${CMAKE_BINARY_DIR}/travesi.wasm
            ${CMAKE_BINARY_DIR}/travesi-offline.html
    COMMENT "Making the offline page travesi-offline.html"
    VERBATIM)
