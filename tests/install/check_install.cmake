# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=16,32,... -P check_install.cmake
#
# Installs the build into PREFIX and checks what a desktop needs: the
# program the desktop entry starts, the icon it names in every size, the
# metainfo that points back at the entry, the version, and the manual page
# in English and in Japanese where man finds each.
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

# The manual pages, English and Japanese, each the page of the sources
# compressed, where man looks for each language; man shows the Japanese one
# for `man -L ja vantrelo` (where man is installed).
load_cache("${BUILD_DIR}" READ_WITH_PREFIX build_ CMAKE_HOME_DIRECTORY)
find_program(gzip gzip REQUIRED)
foreach(page "man1/vantrelo.1.gz=vantrelo.1" "ja/man1/vantrelo.1.gz=vantrelo.ja.1")
  string(REPLACE "=" ";" page "${page}")
  list(GET page 0 installed_name)
  list(GET page 1 source_name)
  set(installed_page "${PREFIX}/share/man/${installed_name}")
  if(NOT EXISTS "${installed_page}")
    fail("no manual page ${installed_page}")
    continue()
  endif()
  execute_process(COMMAND "${gzip}" -dc "${installed_page}" OUTPUT_VARIABLE text RESULT_VARIABLE result)
  file(READ "${build_CMAKE_HOME_DIRECTORY}/packaging/${source_name}" source_text)
  if(NOT result EQUAL 0)
    fail("${installed_page} is not gzip data")
  elseif(NOT text STREQUAL source_text)
    fail("${installed_page} is not packaging/${source_name}")
  elseif(NOT text MATCHES "(^|\n)\\.TH VANTRELO 1 [^\n]* \"Vantrelo ${VERSION}\"")
    fail("${installed_page} is not the page of version ${VERSION}")
  endif()
endforeach()
find_program(man man)
if(man)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat "MANPATH=${PREFIX}/share/man"
                          "${man}" -L ja vantrelo
                  OUTPUT_VARIABLE shown ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT shown MATCHES "名前" OR NOT shown MATCHES "常に最前面に表示")
    fail("man -L ja vantrelo does not show the Japanese page (${result}):\n${shown}${errors}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat "MANPATH=${PREFIX}/share/man"
                          "${man}" -L en vantrelo
                  OUTPUT_VARIABLE shown ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT shown MATCHES "DESCRIPTION")
    fail("man -L en vantrelo does not show the English page (${result}):\n${shown}${errors}")
  endif()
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
# The project's own validation: AppStream's, less the homepage the project
# does not have.
find_program(appstreamcli appstreamcli)
if(appstreamcli)
  execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../../scripts/lib/validate-metainfo" "${metainfo}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    fail("installed metainfo: ${out}")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "installed tree in ${PREFIX}:\n${failures}")
endif()
message(STATUS "installed tree in ${PREFIX} is complete")
