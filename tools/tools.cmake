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

# The sample test of the program folder, written through the program's own test writer.
add_executable(MakeTemplateTest ${CMAKE_SOURCE_DIR}/tools/MakeTemplateTest.cpp)
target_link_libraries(MakeTemplateTest PRIVATE brivel_model)
set(BRIVEL_TEMPLATE_TEST ${BRIVEL_APP_DIR}/Test.brv)
add_custom_command(OUTPUT ${BRIVEL_TEMPLATE_TEST}
  COMMAND MakeTemplateTest ${BRIVEL_TEMPLATE_TEST}
  DEPENDS MakeTemplateTest
  COMMENT "Writing the sample test")
add_custom_target(template_test ALL DEPENDS ${BRIVEL_TEMPLATE_TEST})
add_dependencies(Brivel template_test)

# The closing chime: synthesized by our own tool, encoded to MP3 with lame.
add_executable(MakeChime ${CMAKE_SOURCE_DIR}/tools/MakeChime.cpp)
target_link_libraries(MakeChime PRIVATE Qt6::Core)
set(BRIVEL_CHIME_WAV ${CMAKE_BINARY_DIR}/konec.wav)
set(BRIVEL_CHIME ${BRIVEL_APP_DIR}/Help/konec.mp3)
find_program(LAME_EXECUTABLE lame REQUIRED)
add_custom_command(OUTPUT ${BRIVEL_CHIME}
  COMMAND MakeChime ${BRIVEL_CHIME_WAV}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BRIVEL_APP_DIR}/Help
  COMMAND ${LAME_EXECUTABLE} --quiet -b 96 ${BRIVEL_CHIME_WAV} ${BRIVEL_CHIME}
  DEPENDS MakeChime
  COMMENT "Synthesizing and encoding the closing chime")
add_custom_target(closing_chime ALL DEPENDS ${BRIVEL_CHIME})
add_dependencies(Brivel closing_chime)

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

# The installed-folder check of scripts/run.sh: Brivel's own rule, read through its settings.
add_executable(IsInstalledFolder ${CMAKE_SOURCE_DIR}/tools/IsInstalledFolder.cpp)
target_link_libraries(IsInstalledFolder PRIVATE brivel_common)
