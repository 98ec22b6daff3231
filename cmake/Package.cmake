# `cpack` in the build directory makes a Debian package of what
# cmake/Install.cmake installs, for /usr.
set(VANTRELO_PACKAGE_CONTACT "Vantrelo developers <developers@vantrelo.org>" CACHE STRING
    "Maintainer of the Debian package (\"Name <address>\")")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tally of successes and failures with the success rate")
set(CPACK_PACKAGE_DESCRIPTION
    "A small window for tallying the outcomes of repeated attempts: Success\n\
and Failure buttons, both counts and the success rate, undo and redo of\n\
the last ten records, direct editing of the counts and an always-on-top\n\
switch. Japanese user interface.")
set(CPACK_PACKAGE_CONTACT "${VANTRELO_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The platform plugins (only recommended by Qt's libraries) and the Japanese
# font the window is drawn in are always named. The libraries the program
# links are found by dpkg-shlibdeps when it is there, else named here too.
set(VANTRELO_RUNTIME_DEPENDS "qt6-qpa-plugins (>= 6.4), fonts-ipafont-gothic")
find_program(VANTRELO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VANTRELO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VANTRELO_RUNTIME_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libstdc++6, ${VANTRELO_RUNTIME_DEPENDS}")
endif()

include(CPack)
