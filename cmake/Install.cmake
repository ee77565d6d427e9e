# What `cmake --install` puts in place, beside the programs: the manual pages, the desktop
# entry, the icon the program draws of itself, the AppStream metainfo and the package's
# documents. The package (CPack) is made of the same.
include(GNUInstallDirs)

set(TRAVESI_APP_ID org.example.travesi CACHE STRING
    "Reverse-DNS name of the desktop entry, the icon and the metainfo")
set(packaging_dir ${CMAKE_SOURCE_DIR}/packaging)
set(installed_dir ${CMAKE_BINARY_DIR}/installed)

# The icon: drawn at build time by the program's own device and tracer.
add_library(travesi_icon_drawing STATIC ${packaging_dir}/IconDrawing.cpp)
target_include_directories(travesi_icon_drawing PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(travesi_icon_drawing PUBLIC travesi_program travesi_headless_host)
add_executable(travesi_draw_icons ${packaging_dir}/DrawIcons.cpp)
target_link_libraries(travesi_draw_icons PRIVATE travesi_icon_drawing)
set(icons_dir ${installed_dir}/icons)
set(icon_files "")
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND icon_files ${icons_dir}/${size}x${size}/apps/${TRAVESI_APP_ID}.png)
endforeach()
list(APPEND icon_files ${icons_dir}/scalable/apps/${TRAVESI_APP_ID}.svg)
add_custom_command(OUTPUT ${icon_files}
    COMMAND travesi_draw_icons ${icons_dir} ${TRAVESI_APP_ID}
    DEPENDS travesi_draw_icons
    COMMENT "Drawing the icon")

# Manual pages and the Debian changelog go compressed, without a time stamp, as Debian has them.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(compressed_files "")
function(travesi_compressed source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${GZIP_EXECUTABLE} -9 -n -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${output}")
    set(compressed_files ${compressed_files} ${output} PARENT_SCOPE)
endfunction()

file(GLOB man_pages CONFIGURE_DEPENDS ${packaging_dir}/man/*.1)
set(man_outputs "")
foreach(page IN LISTS man_pages)
    get_filename_component(name ${page} NAME)
    configure_file(${page} ${installed_dir}/man/${name} @ONLY)
    travesi_compressed(${installed_dir}/man/${name} ${installed_dir}/man/${name}.gz)
    list(APPEND man_outputs ${installed_dir}/man/${name}.gz)
endforeach()
travesi_compressed(${packaging_dir}/changelog ${installed_dir}/changelog.gz)

configure_file(${packaging_dir}/travesi.desktop.in ${installed_dir}/${TRAVESI_APP_ID}.desktop
               @ONLY)
configure_file(${packaging_dir}/travesi.metainfo.xml.in
               ${installed_dir}/${TRAVESI_APP_ID}.metainfo.xml @ONLY)

add_custom_target(travesi_installed_files ALL DEPENDS ${icon_files} ${compressed_files})

foreach(tool_source IN LISTS tool_sources)
    get_filename_component(tool ${tool_source} NAME_WE)
    install(TARGETS travesi-${tool})
endforeach()
install(TARGETS travesi)
# The front-end modules where the installed travesi looks for them.
cmake_path(SET module_destination NORMALIZE "${CMAKE_INSTALL_BINDIR}/${TRAVESI_MODULE_DIR}")
install(TARGETS travesi-window travesi-terminal LIBRARY DESTINATION ${module_destination})
install(FILES ${man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${installed_dir}/${TRAVESI_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${installed_dir}/${TRAVESI_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icons_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${packaging_dir}/copyright ${installed_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
