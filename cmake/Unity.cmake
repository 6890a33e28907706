# Batched builds: with DEEPVEIN_UNITY each target compiles its sources a batch
# at a time in one translation unit, so the heavy headers (the standard library,
# nlohmann/json, GoogleTest) are parsed once a batch instead of once a file.
# A clean build then takes much less CPU; the test scripts use it.
option(DEEPVEIN_UNITY "Compile each target's sources in batches (faster clean builds)" OFF)
if(DEEPVEIN_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()

# Files whose file-local helpers share a name with a neighbour's are compiled on
# their own. Call after the targets exist.
function(deepvein_unity_alone)
  if(NOT DEEPVEIN_UNITY)
    return()
  endif()
  get_property(built DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(dir game tests bench)
    set(files ${ARGN})
    list(FILTER files INCLUDE REGEX "^${dir}/")
    if(files AND "${CMAKE_SOURCE_DIR}/${dir}" IN_LIST built)
      set_source_files_properties(${files} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
