# cmake -DBUILD_DIR=... -DCPACK=... -DWORK=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=16,32,... -P check_package.cmake
#
# Runs cpack for the build into WORK and reads the .deb back: the files
# installed under /usr and the packages it depends on.
cmake_minimum_required(VERSION 3.25)

find_program(dpkg_deb dpkg-deb REQUIRED)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${WORK}" --config "${BUILD_DIR}/CPackConfig.cmake"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()
file(GLOB debs "${WORK}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${WORK}, found: ${debs}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

execute_process(COMMAND "${dpkg_deb}" -f "${debs}" Package Version Depends OUTPUT_VARIABLE fields
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${debs}")
endif()
if(NOT fields MATCHES "Package: vantrelo\n")
  fail("package name: ${fields}")
endif()
if(NOT fields MATCHES "Version: ${VERSION}\n")
  fail("version is not ${VERSION}: ${fields}")
endif()
string(REGEX MATCH "Depends: [^\n]*" depends "${fields}")
# The program links Qt's widgets, needs a platform plugin to open a window
# and draws its captions in IPA Gothic. A library may carry Debian 13's
# "t64" (64-bit time) in its package's name.
foreach(needed libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-ipafont-gothic)
  if(NOT depends MATCHES "(: |, )${needed}(t64)?( |,|$)")
    fail("does not depend on ${needed}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND "${dpkg_deb}" -c "${debs}" OUTPUT_VARIABLE listing RESULT_VARIABLE result)
set(expected
  ./usr/bin/vantrelo
  ./usr/share/applications/${APP_ID}.desktop
  ./usr/share/metainfo/${APP_ID}.metainfo.xml
  ./usr/share/man/man1/vantrelo.1.gz
  ./usr/share/doc/vantrelo/copyright
  ./usr/share/doc/vantrelo/changelog.gz)
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
foreach(size IN LISTS icon_sizes)
  list(APPEND expected ./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  string(REPLACE "." "\\." pattern "${path}")
  if(NOT listing MATCHES " ${pattern}\n")
    fail("not in the package: ${path}")
  endif()
endforeach()
# Nothing but the program's own files under /usr.
string(REGEX MATCHALL " \\./[^\n]*[^/]\n" files "${listing}")
foreach(file IN LISTS files)
  string(STRIP "${file}" file)
  if(NOT file IN_LIST expected)
    fail("unexpected file in the package: ${file}")
  endif()
endforeach()

# Debian's own judgement of the package, where lintian is installed: no
# error and no warning. Its informational notes (I:, P:) are allowed.
find_program(lintian lintian)
if(lintian)
  execute_process(COMMAND "${lintian}" --no-cfg "${debs}" OUTPUT_VARIABLE report ERROR_VARIABLE report)
  string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" complaints "${report}")
  foreach(complaint IN LISTS complaints)
    string(STRIP "${complaint}" complaint)
    fail("lintian: ${complaint}")
  endforeach()
else()
  message(STATUS "lintian not installed: the package is not judged by it")
endif()

if(failures)
  message(FATAL_ERROR "${debs}:\n${failures}")
endif()
message(STATUS "${debs} holds the program and depends on Qt and the font")
