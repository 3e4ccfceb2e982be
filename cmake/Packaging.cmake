# Install rules and the Debian package: the program, its menu entry, icons,
# AppStream metadata and the documents Debian asks of every package.
include(GNUInstallDirs)

set(FAGMOSAIK_APP_ID dk.fagmosaik.Fagmosaik)
set(FAGMOSAIK_PACKAGE_NAME fagmosaik)
set(dataDir ${PROJECT_SOURCE_DIR}/data)
set(docDir ${CMAKE_INSTALL_DATADIR}/doc/${FAGMOSAIK_PACKAGE_NAME})

# The PNG icons are rendered from the one SVG at build time, so that they can
# never drift from it; the SVG sits on a 1/16 grid and renders crisp at each size.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(iconSizes 16 32 48 64 128 256)
set(iconSvg ${dataDir}/icons/${FAGMOSAIK_APP_ID}.svg)
set(generatedData)
foreach(size IN LISTS iconSizes)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${FAGMOSAIK_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${iconSvg}
    DEPENDS ${iconSvg}
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND generatedData ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian wants the changelog compressed at the highest level and without a
# time stamp, so that the package is reproducible.
set(changelogGz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelogGz}
  COMMAND gzip -9 -n -c ${dataDir}/changelog > ${changelogGz}
  DEPENDS ${dataDir}/changelog
  COMMENT "Compressing the changelog")
list(APPEND generatedData ${changelogGz})

add_custom_target(fagmosaik-data ALL DEPENDS ${generatedData})

install(TARGETS fagmosaik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dataDir}/${FAGMOSAIK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dataDir}/${FAGMOSAIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${iconSvg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${dataDir}/copyright ${changelogGz} DESTINATION ${docDir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${FAGMOSAIK_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Fagmosaik-udviklerne <fagmosaik@fagmosaik.dk>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "planlægning af studieretning og valgfag i gymnasiet")
set(CPACK_PACKAGE_DESCRIPTION "Fagmosaik hjælper en elev, der skal begynde i gymnasiet, med at se, hvordan
en studieretning på skolen kan blive til et helt gymnasieforløb: område,
studieretning, kunstnerisk fag, sprog, naturvidenskabelige fag og valgfag,
indtil de otte valgblokke er brugt. Den færdige plan kan udskrives.
.
Skolens studieretninger og valgfag er bygget ind i programmet.")
include(CPack)
