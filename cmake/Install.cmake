# Where `cmake --install` puts the program: the executable, its desktop entry,
# its icon in every size of the hicolor theme and its AppStream metainfo, all
# under one id.
include(GNUInstallDirs)

set(VANTRELO_APP_ID org.vantrelo.Vantrelo)
set(VANTRELO_ICON_SIZES 16 32 48 64 128 256)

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
