# Install rules: `cmake --install build --prefix P` gives
#   P/lib/korvane-remote/korvane_remote       the host, beside
#   P/lib/korvane-remote/data/                the assets, icudtl.dat and app.so
#   P/lib/korvane-remote/lib/                 the engine, the eight plug-ins and the modules they load
#                                             at first use (the web engine, the media library)
#   P/bin/korvane-remote                      a symlink to the host; the engine resolves data/ from the real
#                                             program folder (/proc/self/exe), so the link can live anywhere
#   P/share/applications/korvane-remote.desktop, P/share/icons/hicolor/*/apps/korvane-remote.*
#   P/share/doc/korvane-remote/, P/share/man/man1/korvane-remote.1.gz
set(KR_INSTALL_ROOT lib/korvane-remote)
set(KR_PACKAGE_NAME korvane-remote)
set(KR_PACKAGE_MAINTAINER "korvane remote developers <remote@korvane.invalid>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")
set(_kr_packaging ${CMAKE_SOURCE_DIR}/packaging)
set(_kr_staged ${CMAKE_BINARY_DIR}/packaging)

set(KR_PLUGIN_TARGETS
  connectivity_plugin web_view_plugin video_libraries_plugin video_output_plugin
  permissions_plugin audio_recorder_plugin url_opener_plugin system_volume_plugin)
# Loaded by the plug-ins from their own folder at first use: the web engine behind the web view, and the
# media library behind the microphone and the device check.
set(KR_PLUGIN_MODULES web_view_engine korvane_media)

# Each installed binary finds its neighbours relative to itself, whatever the prefix.
set_target_properties(korvane_remote PROPERTIES INSTALL_RPATH "$ORIGIN/lib")
set_target_properties(korvane_engine ${KR_PLUGIN_TARGETS} ${KR_PLUGIN_MODULES} PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(korvane_app PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")

install(TARGETS korvane_remote RUNTIME DESTINATION ${KR_INSTALL_ROOT})
install(TARGETS korvane_engine ${KR_PLUGIN_TARGETS} ${KR_PLUGIN_MODULES} LIBRARY DESTINATION ${KR_INSTALL_ROOT}/lib)
install(TARGETS korvane_app LIBRARY DESTINATION ${KR_INSTALL_ROOT}/data)
# Whatever the asset build puts in data/ (images, the icon font, ...) and the ICU data file; app.so is the
# target above, installed with its install RPATH.
install(DIRECTORY ${KR_DATA_DIR}/korvane_assets DESTINATION ${KR_INSTALL_ROOT}/data)
install(FILES ${KR_DATA_DIR}/icudtl.dat DESTINATION ${KR_INSTALL_ROOT}/data)

install(CODE "
  set(_link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${KR_PACKAGE_NAME}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(REMOVE \"\${_link}\")
  file(CREATE_LINK ../${KR_INSTALL_ROOT}/korvane_remote \"\${_link}\" SYMBOLIC)
  message(STATUS \"Installing: \${_link} -> ../${KR_INSTALL_ROOT}/korvane_remote\")
")

# The desktop entry names the window class that the host's window carries on X11 (Qt takes both parts
# of WM_CLASS from the engine's program name); on Wayland the host's desktop file name is the app id.
set(KR_WM_CLASS korvane_remote)
configure_file(${_kr_packaging}/korvane-remote.desktop ${_kr_staged}/korvane-remote.desktop @ONLY)
install(FILES ${_kr_staged}/korvane-remote.desktop DESTINATION share/applications)

# Icons from the logo: the SVG as it is, and PNGs drawn by the build's own renderer.
install(FILES ${CMAKE_SOURCE_DIR}/assets/images/logo.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${KR_PACKAGE_NAME}.svg)
set(_kr_icons)
foreach(size 48 128 256)
  set(_png ${_kr_staged}/icons/${size}x${size}/${KR_PACKAGE_NAME}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_kr_staged}/icons/${size}x${size}
    COMMAND kr_render_svg ${CMAKE_SOURCE_DIR}/assets/images/logo.svg ${_png} ${size}
    DEPENDS kr_render_svg ${CMAKE_SOURCE_DIR}/assets/images/logo.svg VERBATIM)
  list(APPEND _kr_icons ${_png})
  install(FILES ${_png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian's documentation files: the copyright notice, the changelog and the manual page, compressed the
# way Debian wants them (gzip -9, no name or time stamp inside).
set(KR_PACKAGE_MAINTAINER_LINE " -- ${KR_PACKAGE_MAINTAINER}  ")
configure_file(${_kr_packaging}/changelog.in ${_kr_staged}/changelog @ONLY)
set(_kr_gzipped)
foreach(doc changelog korvane-remote.1)
  if(doc STREQUAL "changelog")
    set(_src ${_kr_staged}/changelog)
  else()
    set(_src ${_kr_packaging}/${doc})
  endif()
  add_custom_command(OUTPUT ${_kr_staged}/${doc}.gz
    COMMAND gzip -9 -n -c ${_src} > ${_kr_staged}/${doc}.gz
    DEPENDS ${_src} VERBATIM)
  list(APPEND _kr_gzipped ${_kr_staged}/${doc}.gz)
endforeach()
install(FILES ${_kr_packaging}/copyright ${_kr_staged}/changelog.gz DESTINATION share/doc/${KR_PACKAGE_NAME})
install(FILES ${_kr_staged}/korvane-remote.1.gz DESTINATION share/man/man1)

add_custom_target(korvane_install_files ALL DEPENDS ${_kr_icons} ${_kr_gzipped})
