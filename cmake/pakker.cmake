# Installing, and the packages: a .deb of the Linux program; a .zip and an
# MSI installer of the Windows one.
include(GNUInstallDirs)

# The release date is the changelog's newest entry's. Every date a package
# or the manual page carries is taken from it, so that the same source
# gives the same bytes whoever builds it, wherever and whenever; a build
# from the source tarball, without git, as well.
file(STRINGS doc/changelog.in signaturer REGEX "^ -- ")
list(GET signaturer 0 nyeste)
string(REGEX REPLACE "^ -- [^>]*>  " "" nyeste "${nyeste}")
execute_process(COMMAND date -u -d "${nyeste}" +%s
  OUTPUT_VARIABLE SNITT_KILDEDATO OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d @${SNITT_KILDEDATO} +%Y-%m-%d
  OUTPUT_VARIABLE MANDATO OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
# Installed folders are 0755 whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
    OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  # The licence as Windows opens it on a double-click: .txt, CR LF.
  file(READ LICENSE lisens)
  string(REPLACE "\n" "\r\n" lisens "${lisens}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt "${lisens}")
  install(TARGETS snittplassering snittliste RUNTIME DESTINATION .)
  install(FILES doc/LESMEG.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
          DESTINATION .)
  set(pakkenavn snittplassering-${PROJECT_VERSION}-win64)

  # The .zip, for those who would rather not install: what cmake --install
  # puts in place, under one folder, its entries sorted and dated from the
  # changelog, without owners or extra time fields.
  add_custom_target(zip
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/lag_zip.sh ${CMAKE_COMMAND}
            ${CMAKE_CURRENT_BINARY_DIR} ${pakkenavn} ${SNITT_KILDEDATO}
    DEPENDS snittplassering snittliste
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    VERBATIM)

  # The installer, beside the .exe, where wixl, faketime and msibuild are
  # at hand. Each version has a product code of its own, made from the
  # version, so that installing a later one replaces an earlier one in place.
  find_program(WIXL wixl)
  find_program(FAKETIME faketime)
  find_program(MSIBUILD msibuild)
  set(msi ${CMAKE_CURRENT_BINARY_DIR}/${pakkenavn}.msi)
  if(WIXL AND FAKETIME AND MSIBUILD)
    string(UUID produktkode NAMESPACE 6F1C2E0B-4E55-4C3A-9D0E-5B7A1E2C3D41
           NAME "snittplassering ${PROJECT_VERSION}" TYPE SHA1 UPPER)
    set(msi_filer $<TARGET_FILE:snittplassering> $<TARGET_FILE:snittliste>
        ${PROJECT_SOURCE_DIR}/doc/LESMEG.txt
        ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
        ${PROJECT_SOURCE_DIR}/doc/ikon.ico)
    # wixl finds its files from the folder it runs in; a fresh one, so that
    # it holds these alone.
    add_custom_command(OUTPUT ${msi}
      COMMAND ${CMAKE_COMMAND} -E rm -rf msi
      COMMAND ${CMAKE_COMMAND} -E make_directory msi
      COMMAND ${CMAKE_COMMAND} -E copy ${msi_filer} msi
      COMMAND ${CMAKE_COMMAND} -E chdir msi
              ${CMAKE_COMMAND} -D WIXL=${WIXL} -D FAKETIME=${FAKETIME}
              -D MSIBUILD=${MSIBUILD}
              -D WXS=${PROJECT_SOURCE_DIR}/cmake/snittplassering.wxs
              -D MSI=${msi} -D VERSJON=${PROJECT_VERSION}
              -D PRODUKTKODE=${produktkode} -D KILDEDATO=${SNITT_KILDEDATO}
              -P ${PROJECT_SOURCE_DIR}/cmake/lag_msi.cmake
      DEPENDS snittplassering snittliste
              ${PROJECT_SOURCE_DIR}/cmake/snittplassering.wxs
              ${PROJECT_SOURCE_DIR}/cmake/lag_msi.cmake
              ${PROJECT_SOURCE_DIR}/doc/LESMEG.txt
              ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/doc/ikon.ico
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      VERBATIM)
    add_custom_target(msi ALL DEPENDS ${msi})
  else()
    # Says so at each build, and leaves no MSI of an earlier one about.
    add_custom_target(msi ALL
      COMMAND ${CMAKE_COMMAND} -E rm -f ${msi}
      COMMAND ${CMAKE_COMMAND} -E echo
              "no MSI: needs wixl, faketime and msibuild (apt-get install wixl faketime msitools)"
      VERBATIM)
  endif()
else()
  # The manual page and the changelog carry the version, and ship
  # compressed as Debian wants them.
  set(dok ${CMAKE_CURRENT_BINARY_DIR}/dok)
  configure_file(doc/snittplassering.1.in ${dok}/snittplassering.1 @ONLY)
  configure_file(doc/snittliste.1.in ${dok}/snittliste.1 @ONLY)
  configure_file(doc/changelog.in ${dok}/changelog @ONLY)
  foreach(fil snittplassering.1 snittliste.1 changelog)
    execute_process(
      COMMAND gzip -9n -c ${fil}
      WORKING_DIRECTORY ${dok}
      OUTPUT_FILE ${dok}/${fil}.gz
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()

  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/snittplassering)
  set(ikoner ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(TARGETS snittplassering snittliste
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${dok}/snittplassering.1.gz ${dok}/snittliste.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES doc/copyright ${dok}/changelog.gz doc/LESMEG.txt
          DESTINATION ${doc_dir})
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
results may be piped through it.
.
A second program, snittliste, turns a member list saved from a
spreadsheet (a name and four placements a line) into a table of the
averages and ratings that the spreadsheet opens again.")
  find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    # By hand where dpkg-shlibdeps cannot say: the C and C++ libraries,
    # and those the workbooks are read with.
    set(avhengigheter libc6 libstdc++6 libgcc-s1)
    if(SNITT_ARBEIDSBOK)
      list(APPEND avhengigheter zlib1g libxml2)
    endif()
    list(JOIN avhengigheter ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
  endif()

  set(CPACK_PACKAGE_NAME snittplassering)
  set(CPACK_PACKAGE_VENDOR MFL)
  set(CPACK_PACKAGE_CONTACT "MFL <post@mfl.invalid>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
      "average of a participant's four latest placements")
  set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
  set(CPACK_STRIP_FILES ON)
  # cpack, and the strip it runs, date what they make from the changelog.
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackKildedato.cmake)
  # And they say that it is they who install, for the install rule below.
  file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
       "set(ENV{SOURCE_DATE_EPOCH} ${SNITT_KILDEDATO})\n"
       "set(ENV{SNITT_CPACK} 1)\n")
  include(CPack)
endif()

# What cmake --install put in place, for make uninstall: a copy of the
# manifest in a file of its own, since cpack rewrites install_manifest.txt
# with the package's paths. Deferred to the end of the top folder, so that
# it follows every other install rule.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL install CODE
  "set(SNITT_INSTALLERT \"${PROJECT_BINARY_DIR}/installert.txt\")")
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL install SCRIPT
  ${PROJECT_SOURCE_DIR}/cmake/installert.cmake)
