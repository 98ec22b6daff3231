# Where `cmake --install` puts the program: the executable, its desktop entry,
# its icon in every size of the hicolor theme and its AppStream metainfo, all
# under one id.
include(GNUInstallDirs)

install(TARGETS vantrelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VANTRELO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VANTRELO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The 16 x 16 picture and its nearest-neighbour enlargements, made from
# data/vantrelo.xpm by scripts/render-icons.
foreach(size IN LISTS VANTRELO_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/${size}x${size}/apps/${VANTRELO_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page goes in compressed, as Debian keeps it; gzip -n leaves out
# the time stamp so that builds are reproducible. The copyright and the
# change log are the Debian package's to install (debian/).
set(VANTRELO_COMPRESSED_DOCS "")
foreach(doc vantrelo.1)
  get_filename_component(name ${doc} NAME)
  set(compressed ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
                     COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/${doc} > ${compressed}
                     DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${doc} VERBATIM)
  list(APPEND VANTRELO_COMPRESSED_DOCS ${compressed})
endforeach()
add_custom_target(vantrelo_docs ALL DEPENDS ${VANTRELO_COMPRESSED_DOCS})

install(FILES ${PROJECT_BINARY_DIR}/packaging/vantrelo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Japanese manual page beside the English one, where `man -L ja vantrelo`
# (or a Japanese locale) finds it; compressed in the same way.
set(VANTRELO_JA_MANUAL ${PROJECT_BINARY_DIR}/packaging/ja/vantrelo.1.gz)
add_custom_command(OUTPUT ${VANTRELO_JA_MANUAL}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/ja
                   COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/vantrelo.ja.1 > ${VANTRELO_JA_MANUAL}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/vantrelo.ja.1 VERBATIM)
add_custom_target(vantrelo_ja_manual ALL DEPENDS ${VANTRELO_JA_MANUAL})
install(FILES ${VANTRELO_JA_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
