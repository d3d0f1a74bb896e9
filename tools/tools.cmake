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
