# Font data is converted from Debian's font packages into generated sources at build time.
add_library(travesi_fonts INTERFACE)
