# Installing, and the packages: a .deb of the Linux program, a .zip of the
# Windows one.
include(GNUInstallDirs)

if(WIN32)
  install(TARGETS snittplassering RUNTIME DESTINATION .)
  install(FILES doc/LESMEG.txt LICENSE DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "snittplassering-${PROJECT_VERSION}-win64")
else()
  # The manual page and the changelog carry the version, and ship
  # compressed as Debian wants them.
  set(dok ${CMAKE_CURRENT_BINARY_DIR}/dok)
  configure_file(doc/snittplassering.1.in ${dok}/snittplassering.1 @ONLY)
  configure_file(doc/changelog.in ${dok}/changelog @ONLY)
  foreach(fil snittplassering.1 changelog)
    execute_process(
      COMMAND gzip -9n -c ${fil}
      WORKING_DIRECTORY ${dok}
      OUTPUT_FILE ${dok}/${fil}.gz
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()

  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/snittplassering)
  set(ikoner ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(TARGETS snittplassering RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${dok}/snittplassering.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES doc/copyright ${dok}/changelog.gz DESTINATION ${doc_dir})
  install(FILES doc/snittplassering.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES doc/ikon.svg DESTINATION ${ikoner}/scalable/apps
          RENAME snittplassering.svg)
  foreach(s 48 256)
    install(FILES doc/ikon-${s}.png DESTINATION ${ikoner}/${s}x${s}/apps
            RENAME snittplassering.png)
  endforeach()

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # Below the summary line.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "A console program for MFL, a Norwegian sea-fishing club. For one
participant after another the operator types the four most recent
placements in the club's competitions; the program prints their average,
truncated to a whole number, with a short rating in Norwegian. The club
uses the figures when it composes its teams for festivals.
.
Placements may be typed one a line or four on one line, or a file of
results may be piped through it.")
  find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
  endif()
endif()

set(CPACK_PACKAGE_NAME snittplassering)
set(CPACK_PACKAGE_VENDOR MFL)
set(CPACK_PACKAGE_CONTACT "MFL <post@mfl.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "average of a participant's four latest placements")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
include(CPack)
