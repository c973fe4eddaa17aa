# cmake -DSOURCE=src "-DLIBRARIES=a;b" -P layering.cmake
# Fails when a folder includes one that is not a library named before it, or a system header outside platform/.
cmake_minimum_required(VERSION 3.20)

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
foreach(file IN LISTS files)
  string(REGEX MATCH "^[a-z]+" folder ${file})
  list(FIND LIBRARIES ${folder} place)  # -1 for a program, which may use every library
  list(SUBLIST LIBRARIES 0 ${place} allowed)
  file(STRINGS ${SOURCE}/${file} includes REGEX "^#include")
  foreach(line IN LISTS includes)
    if(line MATCHES "\"([a-z]+)/")
      if(NOT CMAKE_MATCH_1 STREQUAL folder AND NOT CMAKE_MATCH_1 IN_LIST allowed)
        message(SEND_ERROR "${file} reaches into another folder: ${line}")
      endif()
    elseif(line MATCHES "\\.h[>\"]" AND NOT folder STREQUAL "platform")
      message(SEND_ERROR "${file} reaches past the platform: ${line}")
    endif()
  endforeach()
endforeach()
