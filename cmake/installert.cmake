# Run last by cmake --install: writes SNITT_INSTALLERT, the files this
# install put in place, one a line, for make uninstall. Not when cpack
# installs into its staging folder: nothing of that stays on the system.
if(DEFINED ENV{SNITT_CPACK})
  return()
endif()
list(TRANSFORM CMAKE_INSTALL_MANIFEST_FILES PREPEND "$ENV{DESTDIR}"
     OUTPUT_VARIABLE installert)
list(JOIN installert "\n" installert)
file(WRITE "${SNITT_INSTALLERT}" "${installert}\n")
