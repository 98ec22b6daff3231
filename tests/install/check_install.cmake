# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=16,32,... -P check_install.cmake
#
# Installs the build into PREFIX and checks what a desktop needs: the
# program the desktop entry starts, the icon it names in every size, the
# metainfo that points back at the entry, and the version.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

# GNUInstallDirs' defaults for a plain prefix.
set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
foreach(path "${desktop}" "${metainfo}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(STRINGS "${desktop}" entry ENCODING UTF-8)
set(exec "")
set(icon "")
foreach(line IN LISTS entry)
  if(line MATCHES "^Exec=([^ ]+)")
    set(exec "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^Icon=(.+)$")
    set(icon "${CMAKE_MATCH_1}")
  endif()
endforeach()

# Exec is a bare name, found on the PATH once installed under the prefix.
if(exec MATCHES "/" OR exec STREQUAL "")
  fail("Exec is not a bare program name: '${exec}'")
elseif(NOT EXISTS "${PREFIX}/bin/${exec}" OR IS_DIRECTORY "${PREFIX}/bin/${exec}")
  fail("Exec=${exec} but ${PREFIX}/bin/${exec} is not installed")
else()
  execute_process(COMMAND test -x "${PREFIX}/bin/${exec}" RESULT_VARIABLE not_executable)
  if(NOT not_executable EQUAL 0)
    fail("${PREFIX}/bin/${exec} is not executable")
  endif()
endif()

# The icon is looked up by name in the hicolor theme, one file per size,
# each a PNG of exactly that size.
if(NOT icon STREQUAL APP_ID)
  fail("Icon=${icon}, expected ${APP_ID}")
endif()
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
foreach(size IN LISTS icon_sizes)
  set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png")
  if(NOT EXISTS "${png}")
    fail("no ${size}x${size} icon: ${png}")
    continue()
  endif()
  file(READ "${png}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    fail("${png} is not a PNG")
  elseif(NOT width EQUAL size OR NOT height EQUAL size)
    fail("${png} is ${width}x${height}")
  endif()
endforeach()

# The metainfo carries the same id, launches this desktop entry, provides
# this program and names this version.
file(READ "${metainfo}" xml)
if(NOT xml MATCHES "<id>${APP_ID}</id>")
  fail("metainfo id is not ${APP_ID}")
endif()
if(NOT xml MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
  fail("metainfo does not launch ${APP_ID}.desktop")
endif()
if(NOT xml MATCHES "<binary>${exec}</binary>")
  fail("metainfo does not provide the binary ${exec}")
endif()
if(NOT xml MATCHES "<release version=\"${VERSION}\"")
  fail("metainfo has no release ${VERSION}")
endif()

# The installed entry and metainfo pass the validators too, where present.
find_program(desktop_file_validate desktop-file-validate)
if(desktop_file_validate)
  execute_process(COMMAND "${desktop_file_validate}" "${desktop}" RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    fail("installed desktop entry: ${out}")
  endif()
endif()
find_program(appstreamcli appstreamcli)
if(appstreamcli)
  execute_process(COMMAND "${appstreamcli}" validate --no-net "${metainfo}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    fail("installed metainfo: ${out}")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "installed tree in ${PREFIX}:\n${failures}")
endif()
message(STATUS "installed tree in ${PREFIX} is complete")
