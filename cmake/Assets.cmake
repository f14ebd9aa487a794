# The assets and the font are copied beside the executables, and installed with the game.
find_file(VUZEVOZ_FONT Play-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/play TTF
  DOC "The bold face of the font Play (Debian: fonts-play)" REQUIRED)

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/*.svg assets/*.json assets/*.ogg)
set(copied_assets "")
macro(copy_asset from to)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${to} DEPENDS ${from}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${PROJECT_BINARY_DIR}/${to} COMMENT "Copying ${to}")
  list(APPEND copied_assets ${PROJECT_BINARY_DIR}/${to})
endmacro()
foreach(asset ${assets})
  copy_asset(${PROJECT_SOURCE_DIR}/${asset} ${asset})
endforeach()
copy_asset(${VUZEVOZ_FONT} assets/fonts/Play-Bold.ttf)
add_custom_target(vuzevoz_assets DEPENDS ${copied_assets})

install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vuzevoz)
install(FILES packaging/Play-OFL.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/vuzevoz/fonts)
install(FILES packaging/vuzevoz.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/ui/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME vuzevoz.svg)
