# The browser build (em++, see scripts/build-web.sh). Debian's emscripten
# brings its own C++ library, whose coroutines still live in
# <experimental/coroutine>, and awaiting a routine hands over to the next one
# with a tail call.
add_compile_options(-fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)

# glm, nlohmann-json and stb are header libraries from Debian's packages. The
# sysroot must not see all of /usr/include (its C library would shadow
# emscripten's), so a folder of links exposes just these three.
function(deepvein_web_header_libraries)
  set(dir ${CMAKE_BINARY_DIR}/web-include)
  file(MAKE_DIRECTORY ${dir})
  foreach(lib glm nlohmann stb)
    if(NOT EXISTS /usr/include/${lib})
      message(FATAL_ERROR "/usr/include/${lib} is missing: run scripts/setup.sh")
    endif()
    file(CREATE_LINK /usr/include/${lib} ${dir}/${lib} SYMBOLIC)
  endforeach()
  add_library(deepvein_web_glm INTERFACE)
  target_include_directories(deepvein_web_glm SYSTEM INTERFACE ${dir})
  add_library(glm::glm ALIAS deepvein_web_glm)
  add_library(nlohmann_json::nlohmann_json ALIAS deepvein_web_glm)
  # Debian's libstb.a is native code: the web backend compiles the parts it uses.
  add_library(deepvein_web_stb INTERFACE)
  target_include_directories(deepvein_web_stb SYSTEM INTERFACE ${dir}/stb)
  add_library(PkgConfig::STB ALIAS deepvein_web_stb)
endfunction()
