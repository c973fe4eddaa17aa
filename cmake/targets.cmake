# punkta_library(FOLDER [USED...]): every source below the current folder, but for the main.cpp files, as punkta_FOLDER.
function(punkta_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(TRANSFORM ARGN PREPEND punkta_)
  add_library(punkta_${folder} STATIC ${sources})
  target_include_directories(punkta_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(punkta_${folder} PUBLIC ${ARGN})
endfunction()

# punkta_program(NAME FOLDER MAIN): the executable bin/NAME from one main.cpp and the folder's library.
function(punkta_program name folder main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE punkta_${folder})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  set_property(GLOBAL APPEND PROPERTY PUNKTA_PROGRAMS ${name})
  install(TARGETS ${name})
endfunction()
