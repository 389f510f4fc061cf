# Read by cpack for each package it makes. A Debian package built without
# dpkg-shlibdeps would name none of the libraries it needs, and install on
# machines where it cannot start: stop instead.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(DPKG_SHLIBDEPS_EXECUTABLE dpkg-shlibdeps)
    if(NOT DPKG_SHLIBDEPS_EXECUTABLE)
        message(FATAL_ERROR "dpkg-shlibdeps is missing, so the package could not name the libraries it needs. "
                            "Install the package dpkg-dev (scripts/install-deps --package does).")
    endif()
endif()
