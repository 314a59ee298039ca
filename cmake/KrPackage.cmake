# The Debian package (CPack DEB) of the install layout in KrInstall.cmake; scripts/package.sh builds it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KR_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "korvane")
set(CPACK_PACKAGE_CONTACT "${KR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "remote control for the korvane karaoke and media player")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME ${KR_PACKAGE_NAME})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis is the summary above; this is the text below it.
set(CPACK_PACKAGE_DESCRIPTION "korvane remote steers the korvane karaoke and media player on a PC in the
same local network: it finds or pairs with the player, browses its libraries,
builds and plays its queue, controls playback and the equalizer, sends
reactions to the player's screen and streams the device's microphone for
singing.")
# The libraries the binaries link come from dpkg-shlibdeps; the engine and the plug-ins are the package's
# own, in its private folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${CMAKE_BINARY_DIR}/_CPack_Packages/Linux/DEB/${KR_PACKAGE_NAME}-${PROJECT_VERSION}-Linux/usr/${KR_INSTALL_ROOT}/lib)
# The Burmese texts need a Myanmar font; libmpv is loaded at run time for the players on the device.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libmpv2")

include(CPack)
