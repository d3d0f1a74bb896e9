# Copies the shipped data into the program folder (run by the build).
if(EXISTS ${SRC})
  file(COPY ${SRC}/ DESTINATION ${DST})
endif()
