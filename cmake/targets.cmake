# punkta_library(FOLDER [USED...]): every source below the current folder, as punkta_FOLDER. Left out are the
# main.cpp files, and the sdl/ folder, which the platform adds when SDL2 is there.
function(punkta_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/hosts/sdl/[^/]*$")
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
