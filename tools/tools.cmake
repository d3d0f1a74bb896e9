# Build-time generators of this project and the files they put into the program folder.

# The Morse and semaphore letter pictures of coded tests, drawn into the skin folder.
add_executable(MakeLetterPictures ${CMAKE_SOURCE_DIR}/tools/MakeLetterPictures.cpp)
target_link_libraries(MakeLetterPictures PRIVATE Qt6::Gui)
set(BRIVEL_LETTER_STAMP ${CMAKE_BINARY_DIR}/letter_pictures.stamp)
add_custom_command(OUTPUT ${BRIVEL_LETTER_STAMP}
  COMMAND MakeLetterPictures ${BRIVEL_APP_DIR}/Help/Style
  COMMAND ${CMAKE_COMMAND} -E touch ${BRIVEL_LETTER_STAMP}
  DEPENDS MakeLetterPictures
  COMMENT "Drawing the Morse and semaphore letter pictures")
add_custom_target(letter_pictures ALL DEPENDS ${BRIVEL_LETTER_STAMP})
add_dependencies(Brivel letter_pictures)

# The installer's icons, drawn into the program folder's Install folder.
add_executable(MakeInstallIcons ${CMAKE_SOURCE_DIR}/tools/MakeInstallIcons.cpp)
target_link_libraries(MakeInstallIcons PRIVATE Qt6::Gui)
set(BRIVEL_INSTALL_ICONS ${BRIVEL_APP_DIR}/Install/brivel.png ${BRIVEL_APP_DIR}/Install/application-x-brivel-test.png)
add_custom_command(OUTPUT ${BRIVEL_INSTALL_ICONS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BRIVEL_APP_DIR}/Install
  COMMAND MakeInstallIcons ${BRIVEL_APP_DIR}/Install
  DEPENDS MakeInstallIcons
  COMMENT "Drawing the installer's icons")
add_custom_target(install_icons ALL DEPENDS ${BRIVEL_INSTALL_ICONS})
add_dependencies(Brivel-Install install_icons)
