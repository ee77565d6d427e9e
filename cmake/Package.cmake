# `cpack` in the build folder makes the Debian package of what `cmake --install` puts in place,
# under /usr, into package/. Its dependencies come from dpkg-shlibdeps.
set(TRAVESI_PACKAGE_MAINTAINER "TRAVESI <travesi@example.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME travesi)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program on conic sections, in Italian")
set(CPACK_PACKAGE_DESCRIPTION
    "TRAVESI takes the equation of a conic section, classifies it, reports\n"
    "its centre, radius, vertex, axes and asymptotes, and draws it with its\n"
    "axes and asymptotes on an emulated CGA, MCGA, EGA, VGA, Hercules or 3270\n"
    "PC graphics screen, in the manner of a 1996 PC program. Its screens are\n"
    "in Italian.\n"
    "\n"
    "It runs in a desktop window, in a terminal, or headless, driven by a key\n"
    "script. travesi-conic gives the same analysis on the command line, as\n"
    "text or JSON, with figures as SVG, PDF or PNG.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE package_architecture
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_DEBIAN_FILE_NAME ${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${package_architecture}.deb)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${package_architecture})
# Where the package test looks for it.
set(TRAVESI_PACKAGE_FILE ${CPACK_OUTPUT_FILE_PREFIX}/${CPACK_DEBIAN_FILE_NAME})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TRAVESI_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# travesi-conic writes its figures' labels in a font that fontconfig finds.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
include(CPack)
