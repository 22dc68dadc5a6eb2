# Installing the game as a desktop program (`cmake --install`), and its
# Debian package (`cpack -G DEB` in the build folder, or the `package` target).
if(NOT TARGET varnaga)
  return()
endif()

include(GNUInstallDirs)

# Debian keeps games in /usr/games, beside /usr/bin rather than in it.
set(VARNAGA_INSTALL_GAMESDIR games CACHE STRING "Where the game goes, relative to the install prefix")
install(TARGETS varnaga RUNTIME DESTINATION ${VARNAGA_INSTALL_GAMESDIR} BUNDLE DESTINATION .)

if(NOT UNIX OR APPLE)
  return()
endif()

# The binary as Debian ships programs: every symbol bound at start-up, so that
# the relocations can be made read-only; stripped (`cmake --install --strip`,
# and always in the package) of the compiler's notes too, as dh_strip does.
target_link_options(varnaga PRIVATE LINKER:-z,relro LINKER:-z,now)
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VARNAGA_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:varnaga>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# Everything a freedesktop.org desktop knows the game by carries this name.
set(VARNAGA_APP_ID ru.varnaga.Varnaga)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(packaging_build_dir ${CMAKE_BINARY_DIR}/packaging)

install(FILES ${packaging_dir}/${VARNAGA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/${VARNAGA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The two small icons are the ones the program carries; the larger ones are
# rendered from the 32-pixel icon's drawing by packaging/render-icons.sh.
set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size 16 32)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/icon_${size}.png
    DESTINATION ${icon_theme}/${size}x${size}/apps RENAME ${VARNAGA_APP_ID}.png)
endforeach()
foreach(size 48 64 128 256)
  install(FILES ${packaging_dir}/icons/${size}x${size}/${VARNAGA_APP_ID}.png DESTINATION ${icon_theme}/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/src/icon_32.svg
  DESTINATION ${icon_theme}/scalable/apps RENAME ${VARNAGA_APP_ID}.svg)

# The manual page and the changelog are installed compressed, as Debian
# wants them: the best compression, and no time stamp in the gzip header so
# that the same sources give the same package.
find_program(VARNAGA_GZIP gzip REQUIRED)
set(compressed_docs)
foreach(doc varnaga.6 changelog)
  add_custom_command(OUTPUT ${packaging_build_dir}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_build_dir}
    COMMAND ${CMAKE_COMMAND} -DGZIP=${VARNAGA_GZIP} -DINPUT=${packaging_dir}/${doc} -DOUTPUT=${packaging_build_dir}/${doc}.gz
      -P ${packaging_dir}/gzip.cmake
    DEPENDS ${packaging_dir}/${doc} ${packaging_dir}/gzip.cmake
    COMMENT "Compressing ${doc}"
    VERBATIM)
  list(APPEND compressed_docs ${packaging_build_dir}/${doc}.gz)
endforeach()
add_custom_target(varnaga_compressed_docs ALL DEPENDS ${compressed_docs})

install(FILES ${packaging_build_dir}/varnaga.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/varnaga)
install(FILES ${packaging_dir}/copyright ${packaging_build_dir}/changelog.gz DESTINATION ${doc_dir})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnaga)
set(CPACK_PACKAGE_VENDOR "Varnaga developers")
set(CPACK_PACKAGE_CONTACT "Varnaga developers <varnaga@varnaga.ru>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based career game of a racketeer, in Russian")
set(CPACK_PACKAGE_DESCRIPTION [[
Varnaga is a single-player, turn-based career game with a Russian
interface. It is 1989 and the player is a small-time racketeer nobody
knows. Day by day he chooses how he earns his living, buys cars and
dwellings, keeps his mood up in the bar or at the casino, sends hired
fighters to showdowns with rival gangs and climbs six ranks; at the top
rank he runs an election campaign to become a deputy before the year 2000.
.
Every game lives in memory only: the game keeps no saves and writes no
files.]])
set(CPACK_PACKAGE_HOMEPAGE_URL https://varnaga.ru/)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for fonts with the metrics of Arial and Times New
# Roman, which the Liberation fonts have; fonts-liberation also carries
# Liberation Sans Narrow, the face of the captions too wide for Arial's
# metrics at their size (without it they are drawn smaller).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-liberation2")
include(CPack)
