# A Debian package of the installed program: cpack -G DEB in the build folder.
# Its dependencies come from dpkg-shlibdeps, so they name the runtime libraries
# the binary links, never a -dev package or a compiler.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velorin)
set(CPACK_PACKAGE_VENDOR "Velorin")
set(CPACK_PACKAGE_CONTACT "Velorin maintainers <velorin@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wave phenomena simulations for university teaching")
set(CPACK_PACKAGE_DESCRIPTION "Velorin shows single-slit and double-slit diffraction, standing waves,
the radar Doppler effect and polarization as interactive simulations, in Greek
and in English.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY velorin)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
